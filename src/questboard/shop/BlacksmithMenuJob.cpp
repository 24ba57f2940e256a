/*
 * Shows the pieces that can be enhanced in a carousel and sells one level per confirmed click.
 * Initialize fixes the list of equipment ids, and each drawing or purchase goes from a cell's
 * index through that list to the piece in the live save. Closing the menu writes the finished step
 * of the visit.
 */
#include "questboard/shop/BlacksmithMenuJob.h"

#include "core/input/ClickAction.h"
#include "core/sound/SEPlayer.h"
#include "data/global/GlobalData.h"
#include "engine/layout/Binder.h"
#include "questboard/ScreenTexts.h"
#include "questboard/board/SugorokuSystem.h"
#include "questboard/shop/ShopPanelJob.h"
#include "questboard/shop/ShopStock.h"
#include "shell/bar/NaviJob.h"

namespace Ombrisel2 {
namespace {

constexpr int askEnhanceText = 865;
constexpr int enhancedText = 866;

// A level of 3 gives "+3". Level 0 gives the caller's own text, which is empty on a cell's icon
// and "0" in the details.
std::string EnhanceText(int level, std::string_view whenNone) {
    return level == 0 ? std::string(whenNone) : fmt::format("+{}", level);
}

}  // namespace

void BlacksmithMenuJob::Initialize() {
    SaveData& save = LiveSave();
    // Not rebuilt after a purchase, so the cells and the ids keep the same indices for as long as
    // the menu is open.
    equipList =
        ShopStock::OfBlacksmith(Masters().questMaster.Get(save.sugorokuData.questId), save.equipDataList);
    goods->Fill(static_cast<int>(equipList.size()), [this](Node* cell, int index) { ShowIcon(cell, index); });
    NaviJob::Required().SetBackDisp(true);
    selection->SetActive(!equipList.empty());
    emptyNote->SetActive(equipList.empty());
    // With nothing to select, ShowSelected would index an empty list, so neither it nor the buy
    // button is set up.
    if (equipList.empty()) return;

    ShowSelected();
    goods->onFocus = [this](int) { ShowSelected(); };
    SetClick(buyButton, [this] {
        // The index is taken at the click, so the purchase stays with this piece even if the focus
        // moves during the question.
        if (IsOwner()) StartRoutine(Enhance(goods->Index()));
    });
}

void BlacksmithMenuJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, buyButton, selection, emptyNote, nextStep, cappedNote, goods);
    BIND_FIELDS(binder, itemPic, itemName, price, enhanceFrom, enhanceTo);
}

Routine BlacksmithMenuJob::Start() {
    back.Set("Ombrisel2.Game.Menu.Sugoroku.BlacksmithMenuJob", [this] {
        // While a purchase holds the guard, going back closes nothing and reports false.
        if (!IsOwner()) return false;
        StartRoutine(Close());
        return true;
    });
    return {};
}

// Every id in the list must belong to an owned piece, as the result is dereferenced unchecked.
// OfBlacksmith lists only ids for which it found one.
EquipData& BlacksmithMenuJob::Piece(int index) const {
    return *LiveSave().equipDataList.GetEquip(equipList[index]);
}

void BlacksmithMenuJob::ShowIcon(const Node* cell, int index) const {
    const EquipData& piece = Piece(index);
    cell->Require("contentPic").Require<Sprite>().SetImage(piece.GetEquipMaster()->iconSprite);
    cell->Require("contentEnhance").Require<Label>().SetText(EnhanceText(piece.Enhance(), ""));
}

void BlacksmithMenuJob::ShowSelected() {
    const EquipData& piece = Piece(goods->Index());
    const EquipMaster& master = *piece.GetEquipMaster();
    itemPic->SetImage(master.iconSprite);
    itemName->SetText(master.GetNameText());
    enhanceFrom->SetText(EnhanceText(piece.Enhance(), "0"));
    enhanceTo->SetText(EnhanceText(piece.Enhance() + 1, ""));
    price->SetText(std::to_string(master.gold));
    // A piece that has reached its cap stays in the list, without the button.
    nextStep->SetActive(!piece.isMaxEnhance());
    cappedNote->SetActive(piece.isMaxEnhance());
}

// Tests the gold before asking, so that a player who cannot pay never sees the question. The cap
// is left to ShowSelected, which takes the button away. Each path ends by releasing the guard,
// without which no further click would be taken.
Routine BlacksmithMenuJob::Enhance(int index) {
    EquipData& piece = Piece(index);
    const EquipMaster& master = *piece.GetEquipMaster();
    PlayerData& player = LiveSave().playerData;
    if (player.Gold() >= master.gold) {
        co_yield AskYesNo(askEnhanceText, master.GetNameText());
        if (SystemMessageJob::isYes) {
            player.AddGold(-master.gold);
            LiveSave().equipDataList.AddEnhance(piece.EquipId(), 1);
            SEPlayer::Play("Anvil");
            // The level stands both on the cell and in the details, so both are drawn again.
            ShowIcon(goods->Cell(index), index);
            ShowSelected();
            co_yield Tell(enhancedText, master.GetNameText());
        }
    } else {
        co_yield Tell(ScreenText::notEnoughGold);
    }
    haveOwner = false;
}

void BlacksmithMenuJob::Closed() {
    // The handler captures this menu and must not stay registered after it.
    back.Erase();
    SugorokuSystem::SetEventStep(ShopStep::Done);
}

}  // namespace Ombrisel2
