#pragma once

#include "engine/scene/Node.h"

namespace Ombrisel2 {

/// A component of which one is live at a time, reached through `T::instance()`. An override of either
/// hook calls this one.
template <class T, class Base = Component>
class SingleInstance : public Base {
public:
    /// Null when there is none.
    static T* instance() { return registered; }
    /// The live one, for code that cannot do without it. Where there is none, one of the scene's layouts
    /// should have made one: a `ResourceFault` says so.
    static T& Required() {
        if (!registered)
            throw ResourceFault("", 0, "nothing in the scene has a <" + ReadableName(typeid(T)) + ">");
        return *registered;
    }

    void Awake() override { registered = static_cast<T*>(this); }
    void OnDestroy() override { registered = nullptr; }

private:
    static inline T* registered = nullptr;
};

}  // namespace Ombrisel2
