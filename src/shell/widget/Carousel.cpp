#include "shell/widget/Carousel.h"

#include "core/input/ClickAction.h"
#include "core/sound/SEPlayer.h"
#include "engine/input/Collider.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Templates.h"

namespace Ombrisel2 {

void Carousel::Fill(int count, const std::function<void(Node*, int)>& fill, int index) {
    for (Node* old : std::exchange(cells, {})) Destroy(old);
    // The screen that fills the strip should have given it its pattern.
    if (!cell && count > 0) node()->Lacks("pattern named 'cell'");
    for (int i = 0; i < count; ++i) {
        Node* copy = cells.emplace_back(InstantiateCopy(cell, content->node()));
        copy->name = "cell" + std::to_string(i);
        copy->GetOrAddComponent<Collider>();
        SetClick(copy, [this, i] { GlideTo(i); });
        fill(copy, i);
    }
    content->Reposition();
    frame->SetActive(count > 0);
    JumpTo(index);
}

void Carousel::JumpTo(int index) {
    focus = Clamp(index);
    scrollView->JumpTo(content->cellWidth * static_cast<float>(focus));
}

void Carousel::GlideTo(int index) {
    scrollView->ScrollTo(content->cellWidth * static_cast<float>(Clamp(index)));
}

void Carousel::Bind(Binder& binder) {
    BIND_FIELDS(binder, content, frame);
    // The shared strip has no pattern until a screen includes it.
    binder.BindOptional(cell, "cell");
    scrollView = node()->GetComponent<ScrollView>();
    if (!scrollView) binder.Fail("<Carousel> needs a <ScrollView> beside it");
}

void Carousel::Awake() {
    // The strip steps by its cells' width, and divides its offset by it to find the middle one.
    if (content->cellWidth <= 0)
        content->node()->Lacks("cellWidth above 0 on its <Grid>, which a carousel steps by");
    cell->SetActive(false);
}

void Carousel::Update() {
    const int middle =
        Clamp(static_cast<int>((scrollView->Offset() + content->cellWidth / 2) / content->cellWidth));
    if (std::exchange(focus, middle) == middle) return;
    SEPlayer::Play("Tick");
    if (const auto tell = onFocus) tell(focus);
}

}  // namespace Ombrisel2
