#include "data/save/SaveCheck.h"

namespace Ombrisel2 {
namespace {

/// Far above any real troop, and small enough to deal as a deck.
constexpr int mostUnitsPerLevel = 999;

/// Walks a save and keeps its first fault.
class SaveChecker {
public:
    SaveChecker(const SaveData& save, const MasterTables& masters) : save(save), masters(masters) {}

    std::optional<std::string> Run() {
        CheckPlayer();
        CheckBelongings();
        for (const CharacterData& character : save.characterDataList.characterData) CheckCharacter(character);
        CheckQuests();
        CheckRun(save.sugorokuData);
        CheckBattle(save.battleData);
        return fault;
    }

private:
    void Require(bool holds, std::string_view what, int value) {
        if (!holds && !fault) fault = fmt::format("{} {}", what, value);
    }

    template <class T>
    void RequireRange(T value, T least, T most, std::string_view what) {
        Require(value >= least && value <= most, what, static_cast<int>(value));
    }

    template <class Row>
    void RequireRow(const ParamLoader<Row>& table, int id) {
        Require(table.Find(id) != nullptr, Row::tableName, id);
    }

    /// For a field in which 0 or less means none.
    template <class Row>
    void RequireRowOrNone(const ParamLoader<Row>& table, int id) {
        if (id > 0) RequireRow(table, id);
    }

    void RequireJoined(int characterId) {
        Require(save.characterDataList.GetCharacterData(characterId) != nullptr, "character", characterId);
    }

    void RequireCell(int x, int y) {
        RequireRange(x, 0, QuestMapMaster::MapWidth - 1, "column");
        RequireRange(y, 0, QuestMapMaster::MapHeight - 1, "row");
    }

    void CheckPlayer() {
        const PlayerData& player = save.playerData;
        RequireRow(masters.chapterMaster, player.UnlockChapter());
        Require(player.Gold() >= 0, "gold", player.Gold());
        Require(player.Crystal() >= 0, "crystals", player.Crystal());
    }

    void CheckBelongings() {
        for (const ItemData& item : save.itemDataList.itemDataList) {
            // Taking what is not held leaves an empty entry, whatever its id.
            if (item.Count() != 0) RequireRow(masters.itemMaster, item.ItemId());
            Require(item.Count() >= 0, "item count", item.Count());
        }
        for (const EquipData& piece : save.equipDataList.equipDataList) {
            RequireRow(masters.equipMaster, piece.EquipId());
            RequireRange(piece.Enhance(), 0, Define::maxEquipEnhance, "enhancement");
            RequireRange(piece.MaxEnhance(), 0, Define::maxEquipEnhance, "enhancement cap");
        }
        for (const UnlockFigureLevelData& figure : save.unlockFigureData.unlockFigures) {
            RequireRow(masters.figureMaster, figure.figureId);
            for (const int cap : figure.unlockedEquipLevel)
                RequireRange(cap, 0, Define::maxFigureEquipMaxRarity, "rarity cap");
        }
    }

    void CheckCharacter(const CharacterData& character) {
        RequireRow(masters.characterMaster, character.characterId);
        RequireRange(character.currentTroopIndex, 0, Define::maxTroopCount - 1, "troop");
        for (int index = 0; index < Define::maxTroopCount; ++index) {
            for (const TroopFigureData& entry : character.GetTroop(index)->troopData) {
                RequireRow(masters.figureMaster, entry.figureId);
                RequireRowOrNone(masters.equipMaster, entry.equipId);
                for (const int units : entry.figureCount)
                    RequireRange(units, 0, mostUnitsPerLevel, "unit count");
            }
        }
    }

    void CheckQuests() {
        for (const QuestData& data : save.questDataList.questData) CheckQuestLevel(data);
        CheckQuestLevel(save.questDataList.tmpQuestData);
    }

    void CheckQuestLevel(const QuestData& data) {
        RequireRange(data.questLevel, 0, Define::maxChapter, "quest level");
        for (const QuestPanelInfo& cell : data.panelInfo) RequireCell(cell.x, cell.y);
    }

    void CheckRun(const SugorokuData& run) {
        using Run = SugorokuData;
        RequireRange(run.sugorokuEvent, Run::SugorokuEventType::Event, Run::SugorokuEventType::Move, "event");
        RequireRange(run.direction, Run::Direction::None, Run::Direction::BottomRight, "direction");
        RequireRange(run.battleResult, Run::BattleResult::None, Run::BattleResult::Draw, "battle result");
        RequireRange(run.cutSceneCommand, Run::CutSceneCommand::None, Run::CutSceneCommand::Battle,
                     "command");
        RequireRange(run.questLevel, run.isPlay ? 1 : 0, Define::maxChapter, "quest level");
        Require(run.cutScenePlayIndex >= 0, "cut-scene line", run.cutScenePlayIndex);
        RequireCell(run.sugorokuPosX, run.sugorokuPosY);
        RequireRowOrNone(masters.questMaster, run.questId);
        RequireRowOrNone(masters.chapterMaster, run.chapterId);
        RequireRowOrNone(masters.enemyMaster, run.cutSceneBattleEnemyId);
        for (const int member : run.party) {
            if (member > 0) RequireJoined(member);
        }
        if (!run.isPlay) return;
        RequireRow(masters.questMaster, run.questId);
        RequireRow(masters.chapterMaster, run.chapterId);
        RequireJoined(run.party[0]);
    }

    void CheckBattle(const BattleData& battle) {
        RequireRange(battle.troopIndex, 0, Define::maxTroopCount - 1, "troop");
        RequireRange(static_cast<int>(battle.trend.size()), 0, BattleData::maxTrendCount, "number of trends");
        for (const KeyVal& object : battle.panelObject.list)
            RequireRow(masters.battleObjectMaster, object.Key);
        for (const int itemId : battle.gotItems) RequireRow(masters.itemMaster, itemId);
        RequireRowOrNone(masters.panelThemeMaster, battle.currentPanelID);
        if (battle.enemyCharacterData) {
            CheckCharacter(*battle.enemyCharacterData);
            RequireRow(masters.enemyMaster, battle.enemyCharacterData->enemyMasterId);
        }

        const bool isUnderWay = save.sugorokuData.isPlay && save.sugorokuData.isBattle;
        if (isUnderWay || battle.characterId > 0) RequireJoined(battle.characterId);
        if (isUnderWay) Require(battle.enemyCharacterData.has_value(), "no enemy for", battle.characterId);
    }

    const SaveData& save;
    const MasterTables& masters;
    std::optional<std::string> fault;
};

}  // namespace

std::optional<std::string> FindSaveFault(const SaveData& save, const MasterTables& masters) {
    return SaveChecker(save, masters).Run();
}

std::optional<std::string> FindRunMisfit(const SugorokuData& run, const MasterTables& masters) {
    const QuestMaster* quest = masters.questMaster.Find(run.questId);
    if (run.questId > 0 && !quest) return fmt::format("quest {}", run.questId);
    // Until it has started up, a run still has the position of the one before. A run that is broken in
    // itself is left to the fault check.
    const bool isOnBoard = run.isPlay && !run.isStartup && quest && run.questLevel >= 1 &&
                           run.questLevel <= Define::maxChapter &&
                           QuestMapMaster::IsInside(run.sugorokuPosX, run.sugorokuPosY);
    if (!isOnBoard || !masters.questMapMasterList.IsLoaded(quest->sugorokuMapId)) return std::nullopt;
    const QuestMapMaster* map =
        masters.questMapMasterList.Get(quest->sugorokuMapId).Find(QuestMapMaster::rowId);
    if (!map) return std::nullopt;

    const QuestMapMaster::MapInfo& cell = map->GetMapData(run.sugorokuPosX, run.sugorokuPosY);
    const int index = QuestMapMaster::IndexOf(run.sugorokuPosX, run.sugorokuPosY);
    if (cell.IsNone()) return fmt::format("no cell at index {} of board {}", index, quest->sugorokuMapId);
    const bool hasRow =
        !masters.sugorokuMasterList.IsLoaded(quest->sugorokuMapId) ||
        General::FindRowOfCell(masters.sugorokuMasterList.Get(quest->sugorokuMapId), cell, run.questLevel);
    if (!hasRow)
        return fmt::format("no board row for \"{}\" at index {}", cell.StageData(run.questLevel), index);
    return std::nullopt;
}

}  // namespace Ombrisel2
