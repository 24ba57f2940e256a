/*
 * Sells one step of a slot's rarity cap through a chain of dialogs. The entry routine remembers
 * the cap, runs the offer unless the slot is already at its maximum, and then compares caps to
 * tell the caller the outcome. The save changes only after both the Yes answer and the gold check.
 */
#include "menus/equip/BuyFigureEquipCategory.h"

#include "core/dialog/SystemMessageJob.h"
#include "data/global/GlobalData.h"
#include "menus/equip/EquipRules.h"

namespace Ombrisel2 {

namespace {

/// Plus the category.
constexpr int categoryTexts = 650;
constexpr int tooLittleGoldText = 811;
constexpr int openSlotText = 872;
constexpr int raiseCapText = 873;
constexpr int capRaisedText = 875;

Routine OfferNextCap(UnlockFigureLevelData* figure, int slot) {
    using enum SystemMessageJob::ButtonType;
    const int cap = figure->GetEquipRarity(slot);
    const int price = EquipRules::CapPrice(slot, cap);
    const std::string name = TextMaster::GetText(categoryTexts + figure->GetUnlockEquipCategory(slot));
    // A cap of 0 gets a question of its own with only the price; a cap of 2 asks about going from
    // 2 to 3.
    const std::string question = cap == 0 ? TextMaster::GetText(openSlotText, name, price)
                                          : TextMaster::GetText(raiseCapText, name, cap, cap + 1, price);
    co_yield SystemMessageJob::ShowMessage(question, YesNo);
    if (!SystemMessageJob::isYes) co_return;

    PlayerData& player = LiveSave().playerData;
    if (player.Gold() < price) {
        co_yield SystemMessageJob::ShowMessage(TextMaster::GetText(tooLittleGoldText), Ok);
        co_return;
    }
    figure->SetEquipRarity(slot, cap + 1);
    player.AddGold(-price);
    co_yield SystemMessageJob::ShowMessage(TextMaster::GetText(capRaisedText, cap + 1), Ok);
}

}  // namespace

Routine GameFlow::BuyFigureEquipCategory(int figureId, int categoryIdx, std::function<void(bool)> result) {
    UnlockFigureLevelData* figure = LiveSave().unlockFigureData.GetUnlockFigureLevelData(figureId);
    const int oldCap = figure->GetEquipRarity(categoryIdx);
    if (!figure->IsMaxEquipRarity(categoryIdx)) co_yield OfferNextCap(figure, categoryIdx);
    // Declining, lacking gold and a slot already at its maximum all leave the cap equal, and so
    // report false.
    if (result) result(figure->GetEquipRarity(categoryIdx) > oldCap);
}

}  // namespace Ombrisel2
