#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Ombrisel2 {

/// What puts each `RunStatic` back to its first value; the engine runs these when it shuts down.
inline std::vector<std::function<void()>>& RunStaticResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

/// A static variable that lasts for one run of the game, so that a second run in the same process starts
/// as cold as the first: `static inline RunStatic<int> result{-1};`.
template <class T>
class RunStatic {
public:
    explicit RunStatic(T first = {}) : value(first) {
        RunStaticResets().push_back([this, first] { value = first; });
    }
    RunStatic(const RunStatic&) = delete;

    RunStatic& operator=(const RunStatic& other) { return *this = other.value; }
    RunStatic& operator=(T other) {
        value = std::move(other);
        return *this;
    }
    operator const T&() const { return value; }
    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    T value;
};

}  // namespace Ombrisel2
