/*
 * Gives each battle object a view that is built from the battle's data and then kept by cell. The
 * data must hold the object before its view is made or previewed, since it is looked up by the
 * same cell. Erasing or moving changes the cell's handle at once, while the node itself may linger
 * or glide on for some time. Hidden objects have a view too, but an inactive one, which several
 * steps here treat differently.
 */
#include "battle/view/BattlePanelObject.h"

#include "battle/BattleRoot.h"
#include "battle/view/BattleEffect.h"
#include "engine/layout/Templates.h"
#include "engine/tween/ValueTween.h"
#include "shell/widget/FigurePicture.h"

namespace Ombrisel2 {
namespace {

constexpr float dropHeight = 200;
constexpr float breakSeconds = 2;
constexpr int strongerText = 830;
constexpr int weakerText = 831;

/// From a figure on the same cell. One that figures stand on lies behind them whatever its row says.
float ZOffset(const BattleObjectMaster& master) {
    constexpr float step = 0.1f;
    // An object that fails IsInterpose gets +0.1 whatever its sort. For the others Front gives
    // +0.1, Back gives -0.1 and anything else 0.
    if (master.sort == BattleObjectMaster::SortType::Front || !master.IsInterpose()) return step;
    return master.sort == BattleObjectMaster::SortType::Back ? -step : 0;
}

}  // namespace

void BattlePanelObj::Show(const GamePanelObject& object) {
    node()->name = fmt::format("BattleObject({})", object.battleObjectId);
    Instantiate(spriteAnimFolder + object.master().prefabName, picture);
    spst = picture->AddComponent<SpriteAnimHelper>();
    Lv_Value->SetText(std::to_string(object.level));
    SetHP(object.hp);
    // An object whose disp is 0 is fully built but inactive, until Fire activates it.
    node()->SetActive(object.master().disp != 0);
}

void BattlePanelObj::SetHP(int hp) {
    // At zero or below the label is blank rather than showing a number.
    Hp_Value->SetText(hp > 0 ? fmt::format("iHP{}", hp) : "");
}

void BattlePanelObj::SetAnimation(std::string_view name, int times) {
    // Asking for the animation that is already playing does not restart it, even with another
    // `times`.
    if (spst->root && spst->root->Animation() != name) spst->root->Play(name, {.times = times});
}

void BattlePanelObj::Fire() {
    node()->SetActive(true);
    spst->StackAnimetion({"Stop", "AfterStop"});
}

void BattlePanelObj::Bind(Binder& binder) {
    BIND_FIELDS(binder, picture, LV, Lv_Value, Hp_Value, effect);
}

void BattlePanelObject::CreatePanelObject(Cell cell, std::optional<float> dropDelay) {
    // The old view is removed first, as its handle is overwritten below.
    ErasePanelObject(cell, 0);
    const GamePanelObject& object = *BattleRoot::Data().panel.panelObject[cell];
    Node* node = Instantiate("Prefabs/Battle/Object", BattleRoot::Layer(Define::BattleLayer::Figure));
    fieldItem[cell] = &node->Require<BattlePanelObj>();
    fieldItem[cell]->Show(object);
    BattleRoot::Stand(node, cell, ZOffset(object.master()));
    // The active state was set by Show, so a hidden object skips the drop even when a delay is
    // given.
    if (node->IsActive() && dropDelay) BattleRoot::DropIn(node, dropHeight, *dropDelay);
}

void BattlePanelObject::ErasePanelObject(Cell cell, float time) {
    // The cell is free as soon as this returns, so a new view can stand there while the old one
    // waits out its time.
    if (const BattlePanelObj* view = std::exchange(fieldItem[cell], nullptr))
        DestroyAfter(view->node(), time);
}

void BattlePanelObject::PanelDestroy(Cell cell, const BattleObjectMaster& master, float time) {
    if (!master.destroyEffectPrefab.empty()) {
        BattleEffect::CreateEffect(BattleRoot::GetPanelPosition(cell), master.destroyEffectPrefab,
                                   breakSeconds);
    }
    ErasePanelObject(cell, time);
}

void BattlePanelObject::Move(BattleObjects::Wandering step, float seconds) {
    // The starting cell must have a view. It belongs to the new cell before the glide begins, so
    // lookups by cell already find it there.
    Node* view = (fieldItem[step.to] = std::exchange(fieldItem[step.from], nullptr))->node();
    // The object may have wandered on already, so its offset is taken from where the view stands.
    const float zOffset = view->position.z - std::round(view->position.z);
    // Subtracting the rounded z recovers the offset: 3.1 gives 0.1 and 2.9 gives -0.1. This relies
    // on cells lying at whole z values and on offsets below one half.
    const Vec3 place = BattleRoot::GetPanelPositionLocal(step.to) + Vec3(0, 0, zOffset);
    if (view->IsActive()) {
        ValueTween::MoveTo(view, place, {.time = seconds});
    } else {
        view->position = place;
    }
}

void BattlePanelObject::DispLevel(bool disp) {
    for (BattlePanelObj* view : fieldItem) {
        if (view) view->DispLevel(disp);
    }
}

void BattlePanelObject::EstimationEffect(const std::optional<GameFigureParam>& figure) {
    for (const Cell cell : cellsByRow) {
        if (!fieldItem[cell]) continue;
        const auto bonus =
            figure ? BattleObjects::EquipmentBonus(*figure, *BattleRoot::Data().panel.panelObject[cell])
                   : std::nullopt;
        // A missing bonus, as with no figure, writes an empty line and so clears an earlier
        // preview. A bonus of 5 is passed to the text as "+5", while a negative one brings its own
        // sign.
        fieldItem[cell]->SetEffect(!bonus ? ""
                                   : *bonus > 0
                                       ? TextMaster::GetText(strongerText, fmt::format("{:+}", *bonus))
                                       : TextMaster::GetText(weakerText, *bonus));
    }
}

void BattlePanelObject::ResetAnim() {
    for (BattlePanelObj* view : fieldItem) {
        if (view) view->SetAnimation("Idle");
    }
}

}  // namespace Ombrisel2
