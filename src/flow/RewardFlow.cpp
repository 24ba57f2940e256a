/*
 * Gives the rewards of the board through `QuestRewards` and shows each in a popup. The `GetItem`
 * overloads feed one another: the one for a cell draws a prize and plays the opening, and the one
 * for a panel gives the prize and any completion reward before it waits on the first popup.
 */
#include "flow/RewardFlow.h"

#include "engine/base/Random.h"
#include "flow/QuestRewards.h"
#include "questboard/flow/SugorokuFlowJob.h"
#include "shell/bar/TutorialCursor.h"
#include "shell/popup/PopUpRewardGetJob.h"

namespace Ombrisel2::GameFlow {

using namespace SugorokuSystem;
using TitleType = PopUpRewardGetJob::TitleType;

namespace {

/// The prize with which the player is taught to equip.
constexpr int firstEquipId = 41;

const QuestMaster& Quest() {
    return QuestMainJob::instance()->questMaster();
}

// An empty reward yields an empty routine, so callers can pass on whatever they were given without
// a test.
Routine Show(std::optional<Reward> reward, std::optional<TitleType> title = {}) {
    if (!reward) return {};
    // Copies the reward into the callback, since `Show` is no coroutine and its parameters may be
    // gone when the popup calls back.
    return PopUpRewardGetJob::ShowAndWait([reward = *reward, title](PopUpRewardGetJob& popup) {
        switch (reward.type) {
            case RewardType::Figure: popup.InitializeFigure(reward.id, Run().questLevel); break;
            case RewardType::Equip: popup.InitializeEquip(reward.id, reward.isAlreadyMax); break;
            case RewardType::Gold: popup.InitializeGold(reward.id); break;
            default: popup.InitializeItem(reward.id); break;
        }
        if (title) popup.DispTitleObject(*title);
    });
}

/// Nothing for a panel that holds no prize.
std::optional<TitleType> PrizeTitle(PanelEffect effect) {
    switch (effect) {
        case PanelEffect::Treasure: return TitleType::TreasureChest;
        case PanelEffect::BurriedTreasure: return TitleType::BurriedTreasure;
        case PanelEffect::Item: return TitleType::ItemGet;
        default: return std::nullopt;
    }
}

}  // namespace

Routine GetItem(int treadureItemId) {
    return GetItem(treadureItemId, *GetCurrentPanelMaster());
}

// The panel comes by value, so the coroutine holds its own copy across the popups.
Routine GetItem(int treadureItemId, SugorokuPanelMaster panel) {
    const std::optional<TitleType> title = PrizeTitle(panel.effect);
    std::optional<Reward> reward;
    if (title) {
        reward = QuestRewards::GivePrize(Quest(), panel, treadureItemId);
        // A prize panel that gave nothing ends here, before the completion reward is looked at.
        if (!reward) co_return;
    } else if (panel.effect == PanelEffect::Goal) {
        reward = QuestRewards::GiveGoalReward(Quest());
    }
    const std::optional<Reward> completion = QuestRewards::GiveCompletionReward(Quest());

    co_yield Show(reward, title);
    co_yield Show(completion, TitleType::ChestComplete);
    // Waits for both popups to close, so that the cursor does not appear beneath them.
    if (treadureItemId == firstEquipId) {
        TutorialCursor::StartTutorial(TutorialCursor::Type::Equip);
        TutorialCursor::DispCursor(TutorialCursor::Type::Equip, 0);
    }
}

Routine GetItem(MapCell cell) {
    const SugorokuPanelMaster* panel = SugorokuMap::instance()->GetPanelMaster(cell.x, cell.y);
    if (!panel) co_return;
    const auto type = static_cast<QuestMaster::TreasureType>(panel->effectParam);
    const int prize = Quest().GetTreature(type, Random::Range(0, 100));
    // The prize is drawn first because the animation is told what comes out of the chest.
    co_yield SugorokuFlowJob::PlayFieldAnimation(cell, prize, type, true);
    // Marked after the animation, right before the gift: stopped during the animation, the chest
    // is still closed and its prize not yet given.
    SetKeptBit(cell, PanelBit::getTreasure);
    co_yield GetItem(prize, *panel);
}

Routine ChestComplete() {
    co_yield Show(QuestRewards::GiveCompletionReward(Quest()), TitleType::ChestComplete);
}

Routine GetCrown() {
    return PopUpRewardGetJob::ShowAndWait([](PopUpRewardGetJob& popup) { popup.InitializeCrown(); });
}

// Adds at most one character per call. Those who have joined are passed over, so a further call
// finds the next.
Routine GetCharacter() {
    CharacterDataList& joined = LiveSave().characterDataList;
    for (const QuestInfo& quest : LiveSave().questInfoList.questInfo) {
        if (!quest.isClear()) continue;
        const CharacterMaster* newcomer =
            Masters().characterMaster.Find([&](const CharacterMaster& character) {
                return character.unlockQuest == quest.questId && !joined.GetCharacterData(character.ID);
            });
        if (!newcomer) continue;
        joined.Insert(newcomer->ID);
        co_yield NextFrame;
        co_return;
    }
}

}  // namespace Ombrisel2::GameFlow
