/*
 * Reveals a label by raising its visibleCount each frame. A negative count means both that the
 * label shows everything and that the typing is finished.
 */
#include "engine/ui/Typewriter.h"

#include "engine/base/Time.h"
#include "engine/layout/Binder.h"

namespace Ombrisel2 {

void Typewriter::Restart() {
    shown = 0;
    label->visibleCount = 0;
}

void Typewriter::Finish() {
    if (IsFinished()) return;
    // Set before the callback, so that a Restart made from inside it holds.
    label->visibleCount = -1;
    if (onFinished) onFinished();
}

void Typewriter::Bind(Binder& binder) {
    // At least one, so that it ends.
    binder.Read(charsPerSecond, "charsPerSecond", Range{1, 2000});
    label = node()->GetComponent<Label>();
    if (!label) binder.Fail("<Typewriter> belongs in a <label>");
}

void Typewriter::Animate() {
    if (IsFinished()) return;
    shown += charsPerSecond * Time::Delta();
    label->visibleCount = static_cast<int>(shown);
    // Compared with laid-out glyphs, the unit in which the label cuts its text.
    if (std::cmp_greater_equal(label->visibleCount, label->Layout().glyphs.size())) Finish();
}

}  // namespace Ombrisel2
