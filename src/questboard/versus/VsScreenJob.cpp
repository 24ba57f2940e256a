/*
 * Lets the player choose a fighter and troop for a board battle, or get round it, and leaves the
 * outcome in the live save and in static flags. Initialize has to come before Start, which reads
 * fromCutScene while it sets the buttons up and then waits until step leaves Choosing. Decide and
 * Escape move step on; Quit leaves it alone and hands over to the map-select flow. The save is
 * written in two places: Decide stores the fighter as the choice is made, while Closed stores the
 * troop and settles an escape.
 */
#include "questboard/versus/VsScreenJob.h"

#include "core/input/ClickAction.h"
#include "core/service/Ombrisel2ReplayKit.h"
#include "data/global/GlobalData.h"
#include "engine/layout/Binder.h"
#include "questboard/ScreenTexts.h"
#include "questboard/board/SugorokuMap.h"
#include "questboard/flow/SugorokuFlowJob.h"
#include "shell/FlowSeams.h"
#include "shell/MenuRoot.h"

namespace Ombrisel2 {
namespace {

constexpr int noEscapeCardText = 886;
constexpr int mainTroopText = 969;
constexpr int firstRecordText = 6376;
constexpr int firstChapterWithTroops = 2;

// Adding the count keeps the remainder from going negative: with 5 entries, -1 becomes 4 and 5
// becomes 0. It needs a count above zero and an index no lower than -count.
int Wrap(int index, int count) {
    return (index + count) % count;
}

}  // namespace

void VsScreenJob::Initialize(bool isFromCutScene) {
    fromCutScene = isFromCutScene;
    isEnd = false;
    isEscape = false;
}

void VsScreenJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, player, enemy, stage, escapeCardIcon, escapeCardAmount, troopNumberText,
                recordButtonText);
    BIND_FIELDS(binder, battleButton, escapeButton, editTroopButton, quitButton, recordButton,
                troopInfoToggleButton);
    BIND_FIELDS(binder, charaChangeButtonLeft, charaChangeButtonRight, troopChoice, troopChangeButtonLeft,
                troopChangeButtonRight);
}

Routine VsScreenJob::Start() {
    const BattleData& battle = LiveSave().battleData;
    isEnd = false;
    SetUpFighterChoice();
    enemy->SetEnemyInfo(*battle.enemyCharacterData);
    stage->SetStageInfo(battle);
    SetUpEscape();
    SetUpActions();
    SetUpRecording();

    co_yield WaitUntil([this] { return step != Step::Choosing; });
    co_yield Close();
}

void VsScreenJob::SetUpFighterChoice() {
    const BattleData& battle = LiveSave().battleData;
    charaList = VsRules::Candidates(*SugorokuMap::instance()->GetCurrentSugorokuMaster());
    // The fighter of the saved battle data is looked up by id; one who is no candidate on this
    // cell gives way to the first in the list.
    const auto last = std::ranges::find(charaList, battle.characterId, &CharacterData::characterId);
    selectIndex = last == charaList.end() ? 0 : static_cast<int>(last - charaList.begin());
    selectTroopIndex = std::clamp(battle.troopIndex, 0, Define::maxTroopCount - 1);

    const auto stepOnClick = [this](Node* button, int& index, int change, int count) {
        button->SetActive(count > 1);
        // The index refers to the member itself, so both arrows of a pair move one shared value,
        // while the count is a copy taken now. A set haveOwner stops the arrows, so the choice
        // can't shift under an open question.
        SetClick(button, [this, &index, change, count] {
            if (haveOwner) return;
            index = Wrap(index + change, count);
            ShowFighter();
        });
    };
    const int candidates = static_cast<int>(charaList.size());
    stepOnClick(charaChangeButtonLeft, selectIndex, -1, candidates);
    stepOnClick(charaChangeButtonRight, selectIndex, +1, candidates);
    stepOnClick(troopChangeButtonLeft, selectTroopIndex, -1, Define::maxTroopCount);
    stepOnClick(troopChangeButtonRight, selectTroopIndex, +1, Define::maxTroopCount);
    troopChoice->SetActive(LiveSave().playerData.UnlockChapter() >= firstChapterWithTroops);
    ShowFighter();
}

void VsScreenJob::SetUpEscape() {
    const std::optional<EscapeCard> card =
        VsRules::FindEscapeCard(*SugorokuMap::instance()->GetCurrentPanelMaster(), fromCutScene);
    escapeButton->SetActive(card.has_value());
    if (!card) return;
    escapeCardIcon->SetImage(Masters().itemMaster.Get(card->itemId).iconSprite);
    escapeCardAmount->SetText(std::to_string(LiveSave().itemDataList.GetItemCount(card->itemId)));
    SetClick(escapeButton, [this, card] {
        if (IsOwner()) StartRoutine(Escape(*card));
    });
}

void VsScreenJob::SetUpActions() {
    SetClick(battleButton, [this] { Decide(Step::Fight); });
    SetClick(editTroopButton, [this] { Decide(Step::Edit); });
    SetClick(quitButton, [this] {
        if (IsOwner()) StartRoutine(Quit());
    });
    // Both sides turn to the same page, and page 3 is followed by page 0: (3 + 1 + 4) % 4.
    SetClick(troopInfoToggleButton, [this] {
        currentTroopInfoIndex = Wrap(currentTroopInfoIndex + 1, VsSide::pageCount);
        player->ShowPage(currentTroopInfoIndex);
        enemy->ShowPage(currentTroopInfoIndex);
    });
}

void VsScreenJob::SetUpRecording() {
    using RecordType = Ombrisel2ReplayKit::RecordType;
    recordButton->SetActive(Ombrisel2ReplayKit::IsAvailable());
    if (!recordButton->IsActive()) return;
    // Set back here, so that a choice made on an earlier visit isn't carried over.
    Ombrisel2ReplayKit::Required().recordType = RecordType::None;
    SetClick(recordButton, [this] {
        RecordType& type = Ombrisel2ReplayKit::Required().recordType;
        type = type == RecordType::None ? RecordType::Record : RecordType::None;
        recordButtonText->SetText(TextMaster::GetText(firstRecordText + ToInt(type)));
    });
}

void VsScreenJob::ShowFighter() {
    // An empty list makes at() throw, so the cell must allow at least one candidate.
    const CharacterData& fighter = *charaList.at(selectIndex);
    player->SetCharacterInfo(fighter, selectTroopIndex);
    troopNumberText->SetPlainText(selectTroopIndex == 0 ? TextMaster::GetText(mainTroopText)
                                                        : fighter.GetTroop(selectTroopIndex)->troopName);
}

void VsScreenJob::Decide(Step next) {
    if (!IsOwner()) return;
    LiveSave().battleData.characterId = charaList[selectIndex]->characterId;
    step = next;
}

// The card is a copy in the coroutine's frame, so it stays valid across the yields. With none held
// the player is only told so, and isEscape is still false from Initialize or an earlier no.
Routine VsScreenJob::Escape(EscapeCard card) {
    if (LiveSave().itemDataList.GetItemCount(card.itemId) > 0) {
        co_yield AskYesNo(Masters().itemMaster.Get(card.itemId).textBefore);
        isEscape = *SystemMessageJob::isYes;
    } else {
        co_yield Tell(noEscapeCardText);
    }
    haveOwner = isEscape;
    if (!isEscape) co_return;
    // Only noted here; SettleEscape takes it off the count when the screen closes.
    if (card.isConsumed) spentCardId = card.itemId;
    step = Step::Fight;
}

Routine VsScreenJob::Quit() {
    co_yield AskYesNo(ScreenText::askRetire);
    if (SystemMessageJob::isYes) {
        // After a yes haveOwner isn't cleared, so the arrows stay dead while the flow leaves the
        // board.
        MenuRoot::Required().StartRoutine(flowSeams.gotoMapSelect());
    } else {
        haveOwner = false;
    }
}

void VsScreenJob::SettleEscape() const {
    // All in one frame, so that no save has the card spent and the battle still to fight.
    if (spentCardId) LiveSave().itemDataList.AddItemCount(*spentCardId, -1);
    SugorokuSystem::SetRunBit(SugorokuSystem::PlayerCell(), PanelBit::enemyKill);
    SugorokuSystem::SetEventStep(BattleStep::Settled);
}

void VsScreenJob::Closed() {
    isEnd = true;
    gotoEdit = step == Step::Edit;
    LiveSave().battleData.troopIndex = selectTroopIndex;
    if (isEscape) SettleEscape();
    // On the way to the editor the fighter's own troop index and HP stay as they were; only the
    // battle data has the choice, from which Start picks it up again.
    if (gotoEdit) return;

    CharacterData& fighter = *charaList[selectIndex];
    fighter.currentTroopIndex = selectTroopIndex;
    // HP is only ever lowered: with a total of 100, 120 becomes 100 and 80 stays 80.
    if (fighter.hp > fighter.TotalHP()) fighter.SetHP(fighter.TotalHP());
}

}  // namespace Ombrisel2
