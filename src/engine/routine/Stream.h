#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <variant>

#include "engine/scene/Engine.h"

namespace Ombrisel2 {

/// Values that come at most one a frame:
/// `EveryFrame(this).Select([] { return Input::IsHeld(); }).OnChange().Subscribe([](bool held) {...})`.
/// Any function given to a stream may leave its parameter out.
template <class T>
class Stream {
    template <class Function>
    static decltype(auto) Call(Function& function, const T& value) {
        if constexpr (std::is_invocable_v<Function&>) {
            return function();
        } else {
            return function(value);
        }
    }

public:
    /// Gives this frame's value, if any, and sets its argument when no more will come.
    using Source = std::function<std::optional<T>(bool& ended)>;

    Stream(Component* owner, Source source) : owner(owner), source(std::move(source)) {}

    template <class Predicate>
    Stream Where(Predicate predicate) const {
        return {owner, [source = source, predicate](bool& ended) mutable {
                    std::optional<T> value = source(ended);
                    return value && Call(predicate, *value) ? value : std::nullopt;
                }};
    }

    template <class Function>
    auto Select(Function function) const {
        using Result = std::decay_t<decltype(Call(function, std::declval<T>()))>;
        return Stream<Result>(owner, [source = source, function](bool& ended) mutable {
            const std::optional<T> value = source(ended);
            return value ? std::optional<Result>(Call(function, *value)) : std::nullopt;
        });
    }

    Stream Skip(int count) const {
        return Where([count]() mutable {
            if (count == 0) return true;
            --count;
            return false;
        });
    }

    /// The first value, and then only those that differ from the one before.
    Stream OnChange() const {
        return Where([last = std::optional<T>()](const T& value) mutable {
            return std::exchange(last, value) != value;
        });
    }

    Stream First() const {
        return {owner, [source = source](bool& ended) {
                    std::optional<T> value = source(ended);
                    ended = ended || value.has_value();
                    return value;
                }};
    }

    template <class Action>
    Subscription* Subscribe(Action action) const {
        return Engine::Get().subscriptions.Add(owner, [source = source, action]() mutable {
            bool ended = false;
            if (const std::optional<T> value = source(ended)) Call(action, *value);
            return !ended;
        });
    }

private:
    Component* owner;
    Source source;
};

/// One empty value in each frame in which `owner` is live.
inline Stream<std::monostate> EveryFrame(Component* owner) {
    return {owner, [](bool&) { return std::monostate(); }};
}

}  // namespace Ombrisel2
