/*
 * Pays out a battle's rewards and shows them. Initialize credits gold and items at once, but the
 * experience only enters the fighter bit by bit while Start runs its count. A rank gained on the
 * way halts the count until its own pop-up has closed. The button to leave appears after the last
 * portion, so the screen cannot be closed with experience outstanding.
 */
#include "questboard/versus/PopUpBattleResultJob.h"

#include "core/input/ClickAction.h"
#include "core/screen/CreatePrefab.h"
#include "core/sound/SEPlayer.h"
#include "data/global/GlobalData.h"
#include "engine/layout/Binder.h"
#include "questboard/ScreenTexts.h"
#include "shell/popup/PopUpRankUpJob.h"

namespace Ombrisel2 {
namespace {

/// In seconds.
constexpr float openingPause = 1;
constexpr float rankUpPause = 0.5f;
/// The experience is counted in about this many portions.
constexpr int countPasses = 30;

}  // namespace

// Initialize runs right after creation, so the figures are in place before the first pause is
// over.
Routine PopUpBattleResultJob::ShowPopup() {
    CreatePrefab::CreateMenu("PopUpBattleResult")->Require<PopUpBattleResultJob>().Initialize();
    co_yield WaitClosed();
}

void PopUpBattleResultJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, nextButton, charaFace, charaName, charaRank, nextExp, nextExpBar, exp, gold, tips);
    BIND_FIELDS(binder, troopHp, troopMp, troopCost, troopFigures, itemRewards, noItems, moreItems);
    binder.Read(rewardSlots, "rewardSlots", Bounds::slots);
}

Routine PopUpBattleResultJob::Start() {
    co_yield WaitForSeconds(openingPause);
    co_yield ExpCount();
    nextButton->SetActive(true);
    // The guard serves as the sign that the button was pressed, which the next line waits for.
    SetClick(nextButton, [this] { haveOwner = true; }, Key::Escape);
    co_yield WaitUntil([this] { return haveOwner; });
    co_yield Close();
}

// Must run once per battle, as a second call would credit the gold and items again. The battle's
// character id has to name a character in the save, since the pointer is used without a check.
void PopUpBattleResultJob::Initialize() {
    SaveData& save = LiveSave();
    BattleData& battle = save.battleData;
    charaData = save.characterDataList.GetCharacterData(battle.characterId);
    getExp = battle.GetExp();
    // A cut-scene foe that an update took away after its fight leaves no tip, and no experience.
    battle.tips = battle.enemyCharacterData ? battle.enemyCharacterData->enemyMaster()->GetTips() : 0;
    // The purse cannot go below nothing, so show what really changed hands, not the battle's tally.
    const int64_t goldBefore = save.playerData.Gold();
    save.playerData.AddGold(battle.stealGold);
    // With 30 gold in the purse and a tally of -50, the purse ends at 0 and -30 is shown.
    const int64_t goldChange = int64_t{save.playerData.Gold()} - goldBefore;
    // An item won twice is in the list twice and is added once for each entry.
    for (const int itemId : battle.gotItems) save.itemDataList.AddItemCount(itemId, 1);

    charaFace->SetImage(charaData->GetCharacterMaster()->spriteName);
    charaName->SetText(charaData->GetCharacterMaster()->GetName());
    exp->SetText(std::to_string(getExp));
    gold->SetText(std::to_string(goldChange));
    tips->SetText(battle.tips > 0 ? TextMaster::GetText(battle.tips) : "");
    DispTroop();
    DispRank();
    DispItems(battle.gotItems);
}

void PopUpBattleResultJob::DispTroop() {
    troopHp->SetText(FractionText(charaData->hp, charaData->TotalHP()));
    troopMp->SetText(FractionText(charaData->DefaultMP(), charaData->TotalMP()));
    troopCost->SetText(std::to_string(charaData->troopData.TotalCost()));
    troopFigures->SetText(std::to_string(charaData->troopData.FigureCountAll()));
}

void PopUpBattleResultJob::DispRank() {
    charaRank->SetText(FractionText(charaData->rank, charaData->MaxRank()));
    nextExp->SetText(std::to_string(charaData->GetNextRankExp()));
    nextExpBar->SetValue(charaData->GetNextRankExpRate());
}

void PopUpBattleResultJob::DispItems(const std::vector<int>& itemIds) {
    const int count = static_cast<int>(itemIds.size());
    // With 7 items and 5 slots, five cells are filled and the label below reads "+2". The items
    // left out of the cells have been credited all the same.
    itemRewards->Fill(std::min(count, rewardSlots), [&](Node* cell, int index) {
        const ItemMaster& item = Masters().itemMaster.Get(itemIds[index]);
        cell->RequireInChildren<Sprite>().SetImage(item.iconSprite);
        cell->RequireInChildren<Label>().SetText(item.GetNameText());
    });
    noItems->SetActive(count == 0);
    moreItems->SetText(count > rewardSlots ? fmt::format("+{}", count - rewardSlots) : "");
}

Routine PopUpBattleResultJob::ExpCount() {
    // 100 experience gives portions of 3, so 33 full passes and a last one of 1. Below 30 the
    // division gives 0, and the minimum of 1 keeps the loop moving.
    const int portion = std::max(getExp / countPasses, 1);
    while (getExp > 0) {
        const int amount = std::min(portion, getExp);
        getExp -= amount;
        // AddExp gives a result only when a rank was gained. Yielding to RankUp keeps the next
        // portion back until that pop-up is closed.
        if (const std::optional<RankUpResult> gains = charaData->AddExp(amount)) co_yield RankUp(*gains);
        SEPlayer::Play("Tick");
        DispRank();
        co_yield NextFrame;
    }
}

Routine PopUpBattleResultJob::RankUp(RankUpResult gains) {
    // The fighter already has the new rank here, so the bar is set full by hand to show the old
    // one completed before DispRank draws the new state.
    nextExpBar->SetValue(1);
    co_yield WaitForSeconds(rankUpPause);
    const std::function<bool()> closed = PopUpRankUpJob::Queue(gains);
    // Comes after the rank has risen and before DispTroop, so that the total is the new one and
    // the healed value is what gets drawn.
    charaData->AddHP(charaData->TotalHP(0));
    // The new rank shows behind the pop-up a moment after it has come up.
    co_yield WaitForSeconds(rankUpPause);
    DispTroop();
    DispRank();
    co_yield WaitUntil(closed);
}

}  // namespace Ombrisel2
