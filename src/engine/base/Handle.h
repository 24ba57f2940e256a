#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace Ombrisel2 {

/// The base of everything that a `Handle` can point at.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *alive = false; }

private:
    template <class>
    friend class Handle;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// Following an empty handle is following a part that is not there, which the code was given by a layout
/// unless it is at fault itself: it throws a `ResourceFault` that names the part's class, and the engine
/// halts on it.
/// `handleType` is the handle's own, since what it points at may be only declared where it is followed.
[[noreturn]] void FollowEmptyHandle(const std::type_info& handleType);

/// A pointer that reads empty once its object is gone. Whatever outlives a frame holds one of these.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object(object), alive(object ? object->Object::alive : nullptr) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const { return object && *alive ? object : nullptr; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!get()) FollowEmptyHandle(typeid(Handle));
        return object;
    }

private:
    T* object = nullptr;
    std::shared_ptr<const bool> alive;
};

}  // namespace Ombrisel2
