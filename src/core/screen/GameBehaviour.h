#pragma once

#include "core/screen/SingleInstance.h"

namespace Ombrisel2 {

/// What every screen has, whatever its class: the one-action guard and the closing sequence.
class Screen : public Component {
public:
    /// The guard that every tap and back handler begins with: true once, then false until it is released.
    bool IsOwner() { return !std::exchange(haveOwner, true); }

    /// Plays the closing tweens, calls `Closed` and destroys the screen's node.
    virtual Routine Close();
    Routine CloseThis() { return Close(); }

protected:
    /// Where a screen lets go of what it holds, and leaves its results.
    virtual void Closed() {}

    /// Set while an action of this screen is under way; the screen clears it if it stays open.
    bool haveOwner = false;

private:
    static Routine PlayOutAndDestroy(Handle<Screen> screen);
};

/// The base of the screens and scene systems, of which one each is live at a time.
template <class T>
class GameBehaviour : public SingleInstance<T, Screen> {
public:
    /// Waits until there is no instance.
    static Routine WaitClosed() {
        return WaitUntil([] { return !GameBehaviour::instance(); });
    }
};

}  // namespace Ombrisel2
