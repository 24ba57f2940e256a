/*
 * Checks the rules behind the party, troop and equipment menus by calling them directly, without a
 * menu. A fresh game starts for each test, since gtest builds the fixture anew, and the rules read
 * the shared saveData and master tables instead of being handed them. So a test first adds
 * characters, figures, equipment or quests there, then asks a rule for ids and compares their
 * order. Later calls in a test see the changes made by its earlier ones.
 */
#include "gmock/gmock.h"
#include "menus/equip/EquipRules.h"
#include "menus/party/PartyRules.h"
#include "menus/party/TroopRules.h"
#include "support/TestData.h"

namespace Ombrisel2 {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TroopRulesTest : public DataTest {
protected:
    TroopRulesTest() { StartNewGame(); }

    // Adds a copy of character 1 under another id, so the newcomer equals character 1 until the
    // test changes it through the reference. Newcomers go to the front of the list, so the list's
    // own order runs against the ids.
    CharacterData& Join(int id) {
        CharacterData character = *saveData.characterDataList.GetCharacterData(1);
        character.characterId = id;
        return saveData.characterDataList.characterData.emplace_front(character);
    }

    void Own(int equipId, EquipMaster::HendouType modifier, int value) {
        AddRow(equipMaster, equipId).hendouParam[0] = {modifier, value};
        saveData.equipDataList.AddEquip(equipId);
    }
};

TEST_F(TroopRulesTest, TheQuestsPartyComesFirstOnlyWhileItIsInPlay) {
    for (const int id : {2, 3, 4}) Join(id);
    SugorokuData run;
    run.party = {4, 2, 0};
    EXPECT_THAT(PartyRules::BaseOrder(run, false), ElementsAre(1, 2, 3, 4));
    run.isPlay = true;
    // 0 is an empty place in the party, so 4 and 2 lead and the others follow by id; passing true
    // drops those others.
    EXPECT_THAT(PartyRules::BaseOrder(run, false), ElementsAre(4, 2, 1, 3));
    EXPECT_THAT(PartyRules::BaseOrder(run, true), ElementsAre(4, 2));
}

TEST_F(TroopRulesTest, CharactersSortByTheTotalsOfTheirTroops) {
    Join(2).troopData.FindTroopFigureData(1).AddFigureCount(1, 1);
    Join(3).bonusMp += 5;
    // Characters 1 and 3 tie on HP and keep the order they were given in. The larger troop also
    // brings MP, which puts 2 ahead of 1 in the next check.
    EXPECT_THAT(PartyRules::Sorted({1, 2, 3}, CharacterSortType::HP, 0), ElementsAre(2, 1, 3));
    EXPECT_THAT(PartyRules::Sorted({1, 2, 3}, CharacterSortType::MP, 0), ElementsAre(3, 2, 1));
    EXPECT_THAT(PartyRules::Sorted({3, 1, 2}, CharacterSortType::New, 0), ElementsAre(3, 1, 2));
}

TEST_F(TroopRulesTest, APartyHoldsThreeAndBreaksUpWithoutItsLeader) {
    std::vector<int> party;
    // 2 is the fourth to come and finds the party full, so the three before it stay as they were.
    for (const int id : {5, 1, 3, 2}) PartyRules::ToggleMember(party, id);
    EXPECT_THAT(party, ElementsAre(5, 1, 3));
    PartyRules::ToggleMember(party, 1);
    EXPECT_THAT(party, ElementsAre(5, 3));
    PartyRules::ToggleMember(party, 5);
    EXPECT_THAT(party, IsEmpty());
}

TEST_F(TroopRulesTest, MembersAreFixedUntilTheQuestOrItsLevelIsCleared) {
    QuestMaster& quest = AddRow(questMaster, 1);
    quest.fixMember = {1, 0, 0};
    EXPECT_THAT(PartyRules::FixedMembers(1, 1), ElementsAre(1));
    saveData.questInfoList.SetClearCount(1);
    saveData.questDataList.GetData(1, 1).clearCount = 1;
    // Level 2 has not been cleared, yet its members are free too: under the condition the row
    // starts with, clearing the quest at one level is enough.
    EXPECT_THAT(PartyRules::FixedMembers(1, 2), IsEmpty());

    quest.bossCondition = QuestMaster::BossCondition::UntilLevelCleared;
    EXPECT_THAT(PartyRules::FixedMembers(1, 1), IsEmpty());
    EXPECT_THAT(PartyRules::FixedMembers(1, 2), ElementsAre(1));
}

TEST_F(TroopRulesTest, ACharacterSeesOnlyItsOwnFigureAndThatFirst) {
    // The shared nameId is what makes 101 the figure of character 1. 102 has another nameId, so it
    // stays out of the lists below although it is unlocked.
    AddRow(characterMaster, 1).nameId = AddRow(figureMaster, 101).nameId = 7001;
    AddRow(figureMaster, 102).nameId = 7002;
    saveData.unlockFigureData.unlockFigures.push_back({.figureId = 101, .unlocked = {true}});
    saveData.unlockFigureData.Insert(102, 1);
    const std::vector<int> figures = TroopRules::UsableFigures(characterMaster.Get(1));

    EXPECT_THAT(TroopRules::Sorted(figures, FigureSortType::Get, {}), ElementsAre(2, 1, 101));
    EXPECT_THAT(TroopRules::Sorted(figures, FigureSortType::Troop, {}), ElementsAre(101, 1, 2));
    EXPECT_THAT(TroopRules::Sorted(figures, FigureSortType::HpHeal, {}), ElementsAre(101, 2, 1));
}

TEST_F(TroopRulesTest, FigureOrdersPassOverElementsThatNobodyHas) {
    using enum FigureSortType;
    // The first pair is written out because the braces after it take their type from it.
    for (const auto [from, to] : {std::pair(Get, PAtk), {PAtk, HpHeal}, {HpHeal, MaxLevel}, {Hit, Troop}}) {
        EXPECT_EQ(TroopRules::NextSort(from, {1, 2}), to);
    }
}

TEST_F(TroopRulesTest, LevelsStepRoundThroughThoseUnlocked) {
    AddFigure(3);
    for (const int level : {2, 5, 9}) saveData.unlockFigureData.Insert(3, level);
    EXPECT_EQ(TroopRules::StepLevel(3, 2, 1), 5);
    // 9 is the highest unlocked level, so a step up returns to 2, just as a step down from 2 goes
    // to 9.
    EXPECT_EQ(TroopRules::StepLevel(3, 9, 1), 2);
    EXPECT_EQ(TroopRules::StepLevel(3, 2, -1), 9);
}

TEST_F(TroopRulesTest, EquipmentOrdersPassOverModifiersThatNoPieceHas) {
    Own(1, EquipMaster::HendouType::HP, -1);
    Own(2, EquipMaster::HendouType::CriticalRate, 5);
    Own(3, EquipMaster::HendouType::HP, 2);
    std::vector<int> orders;
    EquipSortType type = EquipSortType::Get;
    for (int taps = 0; taps < 4; ++taps)
        orders.push_back(ToInt(type = EquipRules::NextSort(type, {1, 2, 3})));
    EXPECT_THAT(orders, ElementsAre(1, 2, 18, 0));
    // Order 2 goes by the HP modifier: 2, then 0 for the piece that has none, then -1.
    EXPECT_THAT(EquipRules::Sorted({1, 2, 3}, static_cast<EquipSortType>(2)), ElementsAre(3, 2, 1));
}

TEST_F(TroopRulesTest, EachLaterSlotCostsAFifthMore) {
    EXPECT_EQ(EquipRules::CapPrice(2, 0), 500);
    // Slot 3 starts at 600, a fifth above the 500 of slot 2, and each step of cap adds another
    // 600, up to 3000 at cap 4.
    for (int cap = 0; cap < 5; ++cap) EXPECT_EQ(EquipRules::CapPrice(3, cap), 600 * (cap + 1));
}

}  // namespace

}  // namespace Ombrisel2
