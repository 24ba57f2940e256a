#include "data/save/SaveCheck.h"

#include "data/save/BattleStep.h"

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

/// Names what the tables no longer hold of a sound run: its quest, or, once it has started up, the cell of
/// its piece, that cell's board row or ground on which the piece can stand, where the board's files are
/// loaded.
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
    if (!masters.sugorokuMasterList.IsLoaded(quest->sugorokuMapId)) return std::nullopt;
    const SugorokuMaster* row =
        General::FindRowOfCell(masters.sugorokuMasterList.Get(quest->sugorokuMapId), cell, run.questLevel);
    if (!row)
        return fmt::format("no board row for \"{}\" at index {}", cell.StageData(run.questLevel), index);

    // Scenery, or ground that the leader cannot cross, would leave the piece with no way to take. The panel
    // is the one that the board draws for the cell in this run.
    const auto draw = [&](int min, int max) { return run.DrawOfRun(index, min, max); };
    const SugorokuPanelMaster* panel = masters.sugorokuPanelMaster.Find(row->GetPanelID(draw));
    const CharacterMaster* leader = masters.characterMaster.Find(run.party[0]);
    if (!panel || !panel->CanBeEntered(leader ? leader->ability : CharacterMaster::AbilityType::None)) {
        return fmt::format("the cell at index {} of board {} cannot be stood on", index,
                           quest->sugorokuMapId);
    }
    return std::nullopt;
}

/// Finds in a sound save what an update has taken from the tables, and takes it out.
class GoneContentDropper {
public:
    GoneContentDropper(SaveData& save, const MasterTables& masters) : save(save), masters(masters) {}

    std::vector<std::string> Run() {
        DropBelongings();
        for (CharacterData& character : save.characterDataList.characterData) DropFromTroops(character);
        DropFromRun();
        DropFromBattle();
        // Items and the chapter count toward the hash, which the save has passed already.
        if (!dropped.empty()) save.UpdateHash();
        return std::move(dropped);
    }

private:
    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) {
        dropped.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    template <class Row>
    bool IsGone(const ParamLoader<Row>& table, int id) const {
        return id > 0 && !table.Find(id);
    }

    /// Ends the run as a return to the map would end it, unless it is over already.
    void EndRun(std::string_view reason) {
        SugorokuData& run = save.sugorokuData;
        if (hasEndedRun) return;
        hasEndedRun = true;
        Note("the saved run of quest {} no longer fits the tables ({}), so it ends", run.questId, reason);
        run.isPlay = false;
        run.isBattle = false;
        // No quest is what the unlocks after a clear read when none was played.
        if (!masters.questMaster.Find(run.questId)) run.questId = 0;
    }

    void DropBelongings() {
        // Taking what is not held leaves an empty entry, whatever its id, and the game passes over it. A
        // count below 0 is left to the fault check.
        std::erase_if(save.itemDataList.itemDataList, [&](const ItemData& item) {
            if (item.Count() <= 0 || !IsGone(masters.itemMaster, item.ItemId())) return false;
            Note("{} of item {}, which is gone, are dropped", item.Count(), item.ItemId());
            return true;
        });
        std::erase_if(save.equipDataList.equipDataList, [&](const EquipData& piece) {
            if (!IsGone(masters.equipMaster, piece.EquipId())) return false;
            Note("the piece of equipment {}, which is gone, is dropped", piece.EquipId());
            return true;
        });
        std::erase_if(save.unlockFigureData.unlockFigures, [&](const UnlockFigureLevelData& figure) {
            if (!IsGone(masters.figureMaster, figure.figureId)) return false;
            Note("the figure {}, which is gone, is dropped", figure.figureId);
            return true;
        });
        const int chapter = save.playerData.UnlockChapter();
        if (chapter >= 0 && !masters.chapterMaster.Find(chapter)) {
            if (const std::optional<int> nearest = ChapterBelow(chapter)) {
                Note("the newest chapter, {}, is gone, so it is {}", chapter, *nearest);
                save.playerData.FallBackToChapter(*nearest);
            }
        }
    }

    /// Every troop without its figures that are gone, and their pieces that are gone. A character that is
    /// gone itself is left to the fault check.
    void DropFromTroops(CharacterData& character) {
        if (!masters.characterMaster.Find(character.characterId)) return;
        for (int index = 0; index < Define::maxTroopCount; ++index) {
            for (auto entry = character.GetTroop(index)->troopData.begin();
                 entry != character.GetTroop(index)->troopData.end();) {
                if (IsGone(masters.equipMaster, entry->equipId)) {
                    Note("character {}'s troop {} no longer carries the piece {}, which is gone",
                         character.characterId, index + 1, entry->equipId);
                    entry->equipId = 0;
                }
                if (IsGone(masters.figureMaster, entry->figureId)) {
                    Note("character {}'s troop {} loses the figure {}, which is gone", character.characterId,
                         index + 1, entry->figureId);
                    entry = character.GetTroop(index)->troopData.erase(entry);
                } else {
                    ++entry;
                }
            }
        }
    }

    /// The nearest chapter below `chapterId` that the tables hold, or else their first.
    std::optional<int> ChapterBelow(int chapterId) const {
        std::optional<int> below, first;
        for (const ChapterMaster& chapter : masters.chapterMaster) {
            if (chapter.ID < chapterId && (!below || chapter.ID > *below)) below = chapter.ID;
            if (!first || chapter.ID < *first) first = chapter.ID;
        }
        return below ? below : first;
    }

    void DropFromRun() {
        SugorokuData& run = save.sugorokuData;
        if (const std::optional<std::string> misfit = FindRunMisfit(run, masters)) EndRun(*misfit);

        if (IsGone(masters.chapterMaster, run.chapterId)) {
            // The chapter that now lists the quest is the one whose crowns its clear adds to.
            const ChapterMaster* listing =
                run.questId > 0 ? masters.chapterMaster.Find([&](const ChapterMaster& chapter) {
                    return chapter.FindQuestId(run.questId);
                })
                                : nullptr;
            if (const std::optional<int> chapter = listing ? listing->ID : ChapterBelow(run.chapterId)) {
                Note("the chapter of the saved run, {}, is gone, so it is {}", run.chapterId, *chapter);
                run.chapterId = *chapter;
            }
        }

        // The foe stays set after its fight, until the next cut scene; only a fight still ahead needs it.
        if (const int foe = run.cutSceneBattleEnemyId; IsGone(masters.enemyMaster, foe)) {
            const bool isAwaited = run.isPlay &&
                                   run.cutSceneCommand == SugorokuData::CutSceneCommand::Battle &&
                                   BattleStep::IsUnderWay(run.eventStep) && !IsCutSceneFightBehind();
            Note("the foe that a cut scene called, enemy {}, is gone, so it is cleared{}", foe,
                 IsCutSceneFightBehind() ? " and the scene goes on after its fight" : "");
            run.cutSceneBattleEnemyId = 0;
            if (isAwaited) EndRun(fmt::format("enemy {}, of its cut-scene battle", foe));
        }
    }

    /// Whether a cut-scene battle has been won or lost, and is only being settled: a win's spoils are the
    /// record's, and either way the scene goes on at its own line. A draw is fought again.
    bool IsCutSceneFightBehind() const {
        const SugorokuData& run = save.sugorokuData;
        using Result = SugorokuData::BattleResult;
        return run.isPlay && !run.isBattle && run.cutSceneCommand == SugorokuData::CutSceneCommand::Battle &&
               run.eventStep == BattleStep::Result &&
               (run.battleResult == Result::Win || run.battleResult == Result::Lose);
    }

    /// Whether the board or the battle still reads the battle's foe. At its set-up the record is made anew.
    bool IsFoeInUse() const {
        const SugorokuData& run = save.sugorokuData;
        const bool isOnItsWay = BattleStep::IsUnderWay(run.eventStep) && run.eventStep != BattleStep::SetUp;
        return run.isPlay && (run.isBattle || isOnItsWay) && !IsCutSceneFightBehind();
    }

    /// A foe is made of its enemy row, its character and its troop's figures and pieces.
    void DropFromBattle() {
        BattleData& battle = save.battleData;
        if (battle.enemyCharacterData) {
            EnemyCharacterData& foe = *battle.enemyCharacterData;
            const bool isGone = IsGone(masters.enemyMaster, foe.enemyMasterId) ||
                                IsGone(masters.characterMaster, foe.characterId);
            if (isGone) {
                // A won fight's experience is counted from the foe's row.
                const bool isWonBehind = IsCutSceneFightBehind() &&
                                         save.sugorokuData.battleResult == SugorokuData::BattleResult::Win;
                Note("the saved battle's foe, enemy {} as character {}, is gone, so it is dropped{}",
                     foe.enemyMasterId, foe.characterId,
                     isWonBehind ? ", and its win gives its gold and items but no experience" : "");
                const int enemyId = foe.enemyMasterId;
                battle.enemyCharacterData.reset();
                // The battle ends as an interrupted one does when the player gives the run up at the title.
                if (IsFoeInUse()) EndRun(fmt::format("enemy {}, of its battle", enemyId));
            } else {
                DropFromTroops(foe);
            }
        }

        std::erase_if(battle.panelObject.list, [&](const KeyVal& object) {
            if (!IsGone(masters.battleObjectMaster, object.Key)) return false;
            // The stage's own objects come from the foe's rows; these are only its count of them.
            Note("the saved battle's object {}, which is gone, is dropped", object.Key);
            return true;
        });
        std::erase_if(battle.gotItems, [&](int itemId) {
            if (!IsGone(masters.itemMaster, itemId)) return false;
            Note("the saved battle's spoil, item {}, which is gone, is dropped", itemId);
            return true;
        });
        if (IsGone(masters.panelThemeMaster, battle.currentPanelID) && masters.panelThemeMaster.Count() > 0) {
            // A theme is only the look and the music of the field, and the battle is fought the same in
            // another.
            const int first = masters.panelThemeMaster.begin()->ID;
            Note("the saved battle's field theme, {}, is gone, so it is {}", battle.currentPanelID, first);
            battle.currentPanelID = first;
        }
    }

    SaveData& save;
    const MasterTables& masters;
    std::vector<std::string> dropped;
    bool hasEndedRun = false;
};

}  // namespace

std::optional<std::string> FindSaveFault(const SaveData& save, const MasterTables& masters) {
    return SaveChecker(save, masters).Run();
}

std::vector<std::string> DropGoneContent(SaveData& save, const MasterTables& masters) {
    return GoneContentDropper(save, masters).Run();
}

}  // namespace Ombrisel2
