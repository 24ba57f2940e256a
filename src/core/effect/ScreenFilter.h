#pragma once

#include <functional>

#include "core/screen/GameBehaviour.h"
#include "engine/base/RunStatic.h"

namespace Ombrisel2 {

/// The optional screen filter, which is its own node.
class FilterOnOff : public GameBehaviour<FilterOnOff> {
public:
    /// How it reads the player's option on its first frame.
    static inline RunStatic<std::function<bool()>> savedOption;

    bool enableFilter() const { return node()->IsActive(); }
    void SetEnableFilter(bool enable) { node()->SetActive(enable); }

    Routine Start() override;
};

/// Chooses between the two forms of the filter: it shows "other" and hides "android".
class ScreenFilter : public Component {
public:
    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    Handle<Node> other, android;
};

}  // namespace Ombrisel2
