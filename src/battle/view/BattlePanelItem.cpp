/*
 * Holds the chest animation of each cell from its drop until it is opened. Opening gives up the
 * handle at once, so taps and idle resets pass over a chest whose item is still on show.
 */
#include "battle/view/BattlePanelItem.h"

#include "battle/BattleRoot.h"
#include "engine/base/Log.h"
#include "engine/layout/Templates.h"
#include "shell/widget/FigurePicture.h"

namespace Ombrisel2 {
namespace {

constexpr float dropHeight = 200;
constexpr float openSeconds = 2;
/// An open chest is shown in front of a figure that stands on it.
constexpr float openZOffset = -0.1f;

}  // namespace

void BattlePanelItem::CreateItem(Cell cell) {
    // The battle must already have a chest on the cell. Its type is padded to two digits in the
    // prefab name, so 3 loads Panel_Chest03.
    const int type = BattleRoot::Data().panel.panelItem[cell]->chestType;
    Node* chest = Instantiate(fmt::format("{}Panel_Chest{:02}", spriteAnimFolder, type),
                              BattleRoot::Layer(Define::BattleLayer::Figure));
    panelItemObj[cell] = &chest->Require<SpriteAnim>();
    BattleRoot::Stand(chest, cell);
    BattleRoot::DropIn(chest, dropHeight);
}

std::optional<Cell> BattlePanelItem::GetTreasureBoxRaycast(Vec2 point) const {
    return BattleRoot::NearestTap(point, [this](Cell cell) -> const Node* {
        const SpriteAnim* chest = panelItemObj[cell];
        return chest ? chest->node() : nullptr;
    });
}

void BattlePanelItem::ClearItem(Cell cell, int itemId) {
    // Taking the handle out makes a second call for the cell do nothing.
    SpriteAnim* chest = std::exchange(panelItemObj[cell], nullptr);
    if (!chest) return;
    chest->node()->position.z += openZOffset;
    chest->Play("Stop", {.times = 1});
    chest->SetCell("Item", Masters().itemMaster.Get(itemId).iconSprite);
    DestroyAfter(chest->node(), openSeconds);
}

void BattlePanelItem::ResetAnim() {
    for (SpriteAnim* chest : panelItemObj) {
        // A chest that is already idle is left alone, so its loop does not jump back to the start.
        if (chest && chest->Animation() != "Idle") chest->Play("Idle");
    }
}

}  // namespace Ombrisel2
