/*
 * Steps through a tutorial's numbered pointer templates and keeps the shown pointer beside a
 * control that it finds by name. StartTutorial has to come first, because DispCursor takes a step
 * only for the current tutorial and only if it equals the counter, which starts at 0 and moves on
 * with each step shown. One handle holds the shown node for showing, closing and the queries.
 */
#include "shell/bar/TutorialCursor.h"

#include "core/screen/CreatePrefab.h"
#include "core/screen/TweenPlayer.h"
#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/input/Collider.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Engine.h"

namespace Ombrisel2 {
namespace {

/// A tutorial's templates are numbered on from `firstTemplate`.
constexpr struct {
    const char* name;
    int firstTemplate;
    int steps;
} tutorials[] = {{"Equip", 0, 7}, {"Figure", 10, 6}};

constexpr float fadeOutSeconds = 1;

}  // namespace

void TutorialCursor::StartTutorial(Type type) {
    if (!instance()) return;
    // The old tutorial must still be current here, since CloseCursor ignores a type other than the
    // current one.
    CloseCursor(instance()->currentTutorial);
    TutorialData& done = LiveSave().turorialData;
    instance()->currentTutorial = done.StartTutorial(type) ? type : Type::Max;
    instance()->nextStep = 0;
    done.EndTutorial(type);
}

bool TutorialCursor::DispCursor(Type type, int step) {
    TutorialCursor* self = instance();
    if (!self || type == Type::Max || type != self->currentTutorial || step != self->nextStep) return false;
    const auto& tutorial = tutorials[ToInt(type)];
    if (step >= tutorial.steps) return false;

    CloseCursor(type);
    // Step 2 of "Figure" is 10 + 2 and so "TutorialCursor12"; step 0 of "Equip" is
    // "TutorialCursor00".
    self->tutorialObj =
        CreatePrefab::CreateMenu(fmt::format("TutorialCursor{:02}", tutorial.firstTemplate + step));
    Log::Info("Tuto = {} : {}", tutorial.name, tutorial.firstTemplate + step);
    ++self->nextStep;
    return true;
}

bool TutorialCursor::CloseCursor(Type type) {
    TutorialCursor* self = instance();
    if (!self || type != self->currentTutorial || !self->tutorialObj) return false;
    TweenPlayer::Play(self->tutorialObj, TweenGroup::Close);
    // The handle is emptied at once, so the next step can take it while the old pointer lives on
    // for its fade.
    DestroyAfter(std::exchange(self->tutorialObj, nullptr), fadeOutSeconds);
    return true;
}

bool TutorialCursor::IsPointing() {
    const Node* cursor = instance() ? instance()->tutorialObj.get() : nullptr;
    return cursor && cursor->Require("pointer").IsActive();
}

std::optional<Rect> TutorialCursor::SentenceBounds() {
    if (!IsPointing()) return std::nullopt;
    const Node& bubble = instance()->tutorialObj->Require("bubble");
    const Rect around = Rect::Centered(bubble.size);
    return Rect{around.min + bubble.WorldPosition(), around.max + bubble.WorldPosition()};
}

void TutorialPointer::Bind(Binder& binder) {
    READ_FIELDS(binder, target, side);
    binder.Read(gap, "gap", Bounds::signedLength);
    if (!side.empty() && side != "above" && side != "below") Log::Error("A pointer cannot stand {}", side);
    BIND_FIELDS(binder, pointer, hand, bubble);
}

void TutorialPointer::Update() {
    // The search begins again at the scene's root on each update until all the names are found, so
    // the control may appear later than its pointer.
    if (!control) {
        control = Engine::Get().SceneRoot();
        for (const std::string_view name : Words(target)) control = control ? control->Find(name) : nullptr;
    }
    const Vec2 place = control ? control->WorldPosition() : Vec2(0);
    const Collider* onTop = control ? Collider::Pick(place) : nullptr;
    const bool reachable =
        onTop && std::ranges::count(control->GetComponentsInChildren<Collider>(), onTop) > 0;
    pointer->SetActive(reachable);
    if (!reachable) return;

    // Both stand on the side of the control that has more room, unless the step names one.
    const float roomier = place.y < 0 ? 1 : -1;
    const float up = side == "above" ? 1 : side == "below" ? -1 : roomier;
    const float edge = place.y + up * control->size.y / 2;
    hand->SetWorldPosition({place.x, edge});
    hand->scale.y = up;
    const float room = (screenSize.x - bubble->size.x) / 2;
    // A control at y = -100 and 40 high gives an edge of -80; with a gap of 10 and a bubble 60
    // high, the bubble's middle stands at -40.
    bubble->SetWorldPosition({std::clamp(place.x, -room, room), edge + up * (gap + bubble->size.y / 2)});
}

}  // namespace Ombrisel2
