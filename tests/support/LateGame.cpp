/*
 * Fills test data with the save of a player far into the game, standing in the middle of a boss
 * battle. PlayToLateGame starts a new game and then adds belongings, visited quests and the battle
 * in that order, since the party and the battle use characters that the first step creates. Rows
 * are added to the tables along with the save's entries that refer to them.
 */
#include "support/LateGame.h"

namespace Ombrisel2 {
namespace {

void GatherBelongings(TestData& data) {
    SaveData& save = data.saveData;
    for (int id = 2; id <= 6; ++id) {
        // Characters 2 to 6 are copies of the first one's row under their own ids.
        CharacterMaster row = data.characterMaster.Get(1);
        row.ID = id;
        data.characterMaster.Add(row);
        save.characterDataList.Insert(id);
    }
    for (int id = 3; id <= 12; ++id) {
        data.AddFigure(id);
        // The remainder plus one keeps the level between 1 and maxFigureLevel, and spreads the
        // figures over different levels.
        save.unlockFigureData.Insert(id, id % Define::maxFigureLevel + 1);
        data.AddRow(data.itemMaster, id);
        save.itemDataList.AddItemCount(id, id * 3);
        data.AddRow(data.equipMaster, id);
        save.equipDataList.AddEquip(id);
    }
    save.playerData.SetUnlockChapter(Define::maxChapter);
    save.playerData.SetGold(123456);
    save.playerData.SetCrystal(789);
    save.playerData.SetCrown(42);
}

void VisitQuests(TestData& data, int questCount, int cellsPerLevel) {
    for (int questId = 1; questId <= questCount; ++questId) {
        data.AddRow(data.questMaster, questId);
        data.saveData.questInfoList.SetClearCount(questId, Define::maxChapter);
        // Gives each quest a played scene with an id of its own: quest 3 gets 10030.
        data.saveData.questDataList.AddPlayedCutScene(10000 + 10 * questId);
        for (int level = 1; level <= Define::maxChapter; ++level) {
            QuestData& progress = data.saveData.questDataList.GetData(questId, level);
            progress.SetItem(RewardType::Equip, 3);
            for (int index = 0; index < cellsPerLevel; ++index) {
                const MapCell cell = QuestMapMaster::CellOf(index);
                progress.SetBit(cell.x, cell.y, QuestPanelInfo::PanelInfoBit::End);
            }
        }
    }
}

void EnterBossBattle(TestData& data) {
    SugorokuData& run = data.saveData.sugorokuData;
    // The startup comes first, so that the values set below are not overwritten by it.
    run.InitializeStartup();
    run.isPlay = run.isBattle = true;
    run.questId = run.chapterId = run.questLevel = 1;
    run.party = {1, 2, 0};

    data.AddRow(data.battleObjectMaster, 7);
    BattleData& battle = data.saveData.battleData;
    battle.characterId = 2;
    battle.isBoss = true;
    battle.enemyCharacterData = EnemyCharacterData{CharacterData(1), 1};
    battle.panelObject.Add(7, 2);
    battle.gotItems = {3};
}

}  // namespace

void PlayToLateGame(TestData& data, int questCount, int cellsPerLevel) {
    data.StartNewGame();
    GatherBelongings(data);
    VisitQuests(data, questCount, cellsPerLevel);
    EnterBossBattle(data);

    SaveData& save = data.saveData;
    // The name holds a kanji and an emoji that take four bytes each in UTF-8, and also quotes and
    // a backslash, which a text format has to escape. With the negative flag below, it puts
    // awkward values into the save.
    save.characterDataList.GetCharacterData(1)->troopData2.troopName = "𠮷の\"隊\"\\🔔";
    save.cutSceneFlagData.SetValue("bell_3", -4);
    save.turorialData.EndTutorial(TutorialData::TutorialType::Figure);
    save.optionData = {.bgmVolume = 0.1f, .seVolume = 1, .filter = true, .prevSave = "AB12CD34"};
    // Comes last, so that the achievements are worked out from the finished save.
    save.achievementData.CheckLevelUpAll();
}

}  // namespace Ombrisel2
