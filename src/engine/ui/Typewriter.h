#pragma once

#include <functional>

#include "engine/ui/Label.h"

namespace Ombrisel2 {

/// Shows its node's label a character at a time.
class Typewriter : public Component {
public:
    float charsPerSecond = 45;
    std::function<void()> onFinished;

    /// Begins again from the first character of the label's text.
    void Restart();
    /// Shows the whole text at once.
    void Finish();
    bool IsFinished() const { return label->visibleCount < 0; }

    void Bind(Binder& binder) override;
    void Animate() override;

private:
    Handle<Label> label;
    float shown = 0;
};

}  // namespace Ombrisel2
