/*
 * Runs one character carousel for several purposes and reports the outcome through static fields.
 * Initialize(), and SetQuest() for a party, must come before Start(), which builds the list, hooks
 * up the controls and then waits for endJob. Sorting, focus changes and troop steps all lead to
 * OnChangeCharacter(), which redraws everything that depends on the character in the middle.
 * Finish() records the answer and raises endJob, upon which Start() closes the screen. Once
 * haveOwner is set, the handlers for focus, sorting, troops and party members do nothing.
 */
#include "menus/party/CharacterSelectJob.h"

#include <algorithm>

#include "core/input/ClickAction.h"
#include "data/global/GlobalData.h"
#include "engine/input/Collider.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Templates.h"
#include "menus/item/UseItem.h"
#include "menus/party/CharacterSelectWidgets.h"

namespace Ombrisel2 {

namespace {

/// Plus the sort type.
constexpr int sortTexts = 501;
constexpr int inPartyText = 953;
constexpr int mainTroopText = 969;
/// Plus the ability.
constexpr int abilityTexts = 1079;
/// Until this chapter is open the player is shown the main troop only.
constexpr int reserveTroopsChapter = 2;

// The id must exist in the save, as the pointer is dereferenced without a check.
CharacterData& CharacterOf(int characterId) {
    return *LiveSave().characterDataList.GetCharacterData(characterId);
}

}  // namespace

void CharacterSelectJob::Initialize(SelectType type, int itemId, int currentTroopIndex) {
    selectType = type;
    useItemId = itemId;
    selectYes = false;
    // The flag is static and may still be true from an earlier opening, in which case Start()
    // would close the new screen at once.
    endJob = false;
    selectParty->clear();
    selectTroopIndex = currentTroopIndex;
    if (useItemId > 0) SetItemInfo();
}

void CharacterSelectJob::SetQuest(int questId, int questLevel) {
    // A quest with fixed members fills the party here, and ShowParty() then hides the buttons that
    // change it. Otherwise the party starts empty.
    selectChara = PartyRules::FixedMembers(questId, questLevel);
    isFixedMember = !selectChara.empty();
}

void CharacterSelectJob::SetClose() {
    if (!IsOwner()) return;
    selectYes = false;
    StartRoutine(Close());
}

void CharacterSelectJob::Bind(Binder& binder) {
    READ_FIELDS(binder, enableUseButtonColor, disableUseButtonColor);
    BIND_FIELDS(binder, carousel, troopBox, nextExp, nextExpBar, sortLabel, sortButton, figureList,
                figureDetail);
    BIND_FIELDS(binder, forEdit, editButton, troopChangeButtonLeft, troopChangeButtonRight, troopNumberText,
                troopNameInput);
    BIND_FIELDS(binder, forItemTarget, useButton, itemPic, itemName, itemAmount, itemDescription);
    BIND_FIELDS(binder, forQuest, selectButton, removeButton, questButton, restrictedText, leaderCharaPic,
                leaderAbility);
}

Routine CharacterSelectJob::Start() {
    SetUpPurpose();
    const SugorokuData& run = LiveSave().sugorokuData;
    // Items used during a run can only go to the characters taking part in it. RootEdit, Party and
    // items used outside a run offer everyone.
    const bool partyOnly =
        selectType == SelectType::Edit || (selectType == SelectType::ItemUse && run.isPlay);
    characterSelectBaseList = PartyRules::BaseOrder(run, partyOnly);
    Sort(SortType::New);

    carousel->onFocus = [this](int) {
        // A strip that is still gliding must not change an answer that has been given.
        if (!haveOwner) OnChangeCharacter();
    };
    SetClick(sortButton, [this] {
        // Steps to the next order and wraps after the last: with a Max of 4, type 3 becomes (3 +
        // 1) % 4 = 0.
        if (!haveOwner) Sort(static_cast<SortType>((ToInt(sortType) + 1) % ToInt(SortType::Max)));
    });
    back.Set("Ombrisel2.Game.Menu.CharacterSelectJob", [this] { return Finish(false); });

    // Finish() only raises the flag, whether the answer was yes or no; the closing is done here.
    co_yield WaitUntil([] { return *endJob; });
    co_yield Close();
}

void CharacterSelectJob::SetUpPurpose() {
    forEdit->SetActive(IsEditing());
    forItemTarget->SetActive(selectType == SelectType::ItemUse);
    forQuest->SetActive(selectType == SelectType::Party);
    for (Node* button : {editButton, useButton, questButton}) SetClick(button, [this] { Finish(true); });
    // One handler serves both buttons because SelectChara() toggles membership, and ShowParty()
    // shows at most one of them.
    for (Node* button : {selectButton, removeButton}) SetClick(button, [this] { SelectChara(); });

    const bool hasReserves = LiveSave().playerData.UnlockChapter() >= reserveTroopsChapter;
    troopChangeButtonLeft->SetActive(hasReserves);
    troopChangeButtonRight->SetActive(hasReserves);
    SetClick(troopChangeButtonLeft, [this] { StepTroop(-1); });
    SetClick(troopChangeButtonRight, [this] { StepTroop(1); });
    troopNameInput->onChange = [this] { OnChangeTroopName(); };
}

void CharacterSelectJob::SetItemInfo() {
    const ItemMaster& item = Masters().itemMaster.Get(useItemId);
    itemName->SetText(item.GetNameText());
    itemPic->SetImage(item.iconSprite);
    itemAmount->SetText(fmt::format("x {}", LiveSave().itemDataList.GetItemCount(useItemId)));
    itemDescription->SetText(item.GetDescriptionText());
}

void CharacterSelectJob::Sort(SortType type) {
    sortType = type;
    sortLabel->SetText(TextMaster::GetText(sortTexts + ToInt(type)));
    // Sorted from the base list rather than the one on show, so the result does not depend on the
    // orders chosen before. It must be replaced before Fill(), whose callback reads it by index.
    characterSelectList = PartyRules::Sorted(characterSelectBaseList, type, selectTroopIndex);
    carousel->Fill(std::ssize(characterSelectList), [this](Node* cell, int index) {
        cell->Require<CharacterSelectFaceJob>().Initialize(CharacterOf(characterSelectList[index]));
    });
    // The refill may have put another character in the middle, and in a party the new cells need
    // their marks. An empty list has no character to show.
    if (!characterSelectList.empty()) OnChangeCharacter();
}

void CharacterSelectJob::OnChangeCharacter() {
    // Set before the calls below, since DispTroopCount() and ShowParty() read the id from this
    // field.
    selectCharacterId = characterSelectList[carousel->Index()];
    const CharacterData& character = CharacterOf(selectCharacterId);
    SetCharacterInfo(character);
    DispTroopCount();
    if (selectType == SelectType::Party) ShowParty();
    if (selectType == SelectType::ItemUse) UpdateButton(character);
    if (selectType == SelectType::Edit) editButton->SetActive(!character.IsDead());
}

void CharacterSelectJob::SetCharacterInfo(const CharacterData& character) {
    const TroopData& troop = *character.GetTroop(selectTroopIndex);
    troopBox->Show(character, troop);
    nextExp->SetText(std::to_string(character.GetNextRankExp()));
    nextExpBar->SetValue(character.GetNextRankExpRate());
    SetFigureDetail(troop);
}

void CharacterSelectJob::SetFigureDetail(const TroopData& troop) {
    Node* rows = figureList->Content();
    // The rows belong to the troop shown before. The new ones are copies of the figureDetail
    // template, laid out once all of them are in place.
    DestroyChildren(rows);
    for (const TroopFigureData& figure : PartyRules::FiguresInUse(troop)) {
        InstantiateCopy(figureDetail, rows)->Require<CharacterSelectFigureDetailJob>().Initialize(figure);
    }
    rows->Require<Grid>().Reposition();
    // The list may have been scrolled down for the previous troop, so it goes back to the top.
    figureList->JumpTo(0);
}

void CharacterSelectJob::DispTroopCount() {
    const bool isMainTroop = selectTroopIndex == 0;
    troopNumberText->SetText(isMainTroop ? TextMaster::GetText(mainTroopText) : "");
    troopNameInput->node()->SetActive(!isMainTroop);
    // The selected character and troop are already up to date, so if setting the value triggers
    // onChange, the name is written back to the troop it came from.
    troopNameInput->SetValue(CharacterOf(selectCharacterId).GetTroop(selectTroopIndex)->troopName);
}

void CharacterSelectJob::OnChangeTroopName() {
    if (CharacterData* character = LiveSave().characterDataList.GetCharacterData(selectCharacterId)) {
        // The name goes straight into the live save and is not part of the answer, so leaving with
        // the back key keeps it.
        character->GetTroop(selectTroopIndex)->troopName = troopNameInput->Value();
    }
}

void CharacterSelectJob::StepTroop(int step) {
    if (haveOwner) return;
    // Adding maxTroopCount keeps the left side from going negative, as % in C++ keeps the sign:
    // with 4 troops, stepping left from 0 gives (0 - 1 + 4) % 4 = 3, not -1.
    selectTroopIndex = (selectTroopIndex + step + Define::maxTroopCount) % Define::maxTroopCount;
    OnChangeCharacter();
}

void CharacterSelectJob::UpdateButton(const CharacterData& character) {
    // Asks about this character's condition alone, so the button can change with every focus, for
    // example when a healing item meets someone at full HP.
    const bool usable = UseItem::CanUse(useItemId, character);
    useButton->Require<Collider>().SetEnabled(usable);
    for (Widget* widget : useButton->GetComponentsInChildren<Widget>()) {
        widget->color = usable ? enableUseButtonColor : disableUseButtonColor;
    }
}

void CharacterSelectJob::SelectChara() {
    if (haveOwner) return;
    PartyRules::ToggleMember(selectChara, selectCharacterId);
    ShowParty();
}

void CharacterSelectJob::ShowParty() {
    const auto isMember = [this](int id) { return std::ranges::count(selectChara, id) > 0; };
    for (int i = 0; i < carousel->Count(); ++i) {
        // Cell i shows characterSelectList[i]. Every cell is written, so that a character just
        // removed loses the mark.
        carousel->Cell(i)->Require<CharacterSelectFaceJob>().SetParty(
            isMember(characterSelectList[i]) ? TextMaster::GetText(inPartyText) : "");
    }

    const bool hasRoom = std::ssize(selectChara) < Define::maxPartyCharacter;
    // With a full party, someone outside it gets neither button until a member is removed.
    selectButton->SetActive(!isFixedMember && !isMember(selectCharacterId) && hasRoom);
    removeButton->SetActive(!isFixedMember && isMember(selectCharacterId));
    restrictedText->SetActive(isFixedMember);
    questButton->SetActive(!selectChara.empty());

    // The first member leads. While the party is empty, the character in the middle is shown in
    // that place as a preview.
    const int leaderId = selectChara.empty() ? *selectCharacterId : selectChara.front();
    const CharacterMaster& leader = Masters().characterMaster.Get(leaderId);
    leaderCharaPic->SetImage(leader.spriteName);
    leaderAbility->SetText(TextMaster::GetText(abilityTexts + ToInt(leader.ability)));
}

bool CharacterSelectJob::Finish(bool yes) {
    if (!IsOwner()) return false;
    // The party is built in selectChara and copied out only on a yes, so a cancelled choice leaves
    // selectParty as Initialize() cleared it.
    if (yes) selectParty = selectChara;
    selectYes = yes;
    // Raised last, since Start() waits for it and the answer must be complete by then.
    endJob = true;
    return true;
}

}  // namespace Ombrisel2
