#include "data/save/SaveCheck.h"

#include "data/save/BattleStep.h"
#include "data/save/BoardWays.h"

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
    /// Keeps the first fault, which the refusal tells the player.
    void Fail(std::string what) {
        if (!fault) fault = std::move(what);
    }

    void Require(bool holds, std::string_view what, int value, std::string_view problem) {
        if (!holds) Fail(fmt::format("{} {} {}", what, value, problem));
    }

    template <class T>
    void RequireRange(T value, T least, T most, std::string_view what) {
        if (value < least || value > most) {
            Fail(fmt::format("{} {} is outside {} to {}", what, static_cast<int>(value),
                             static_cast<int>(least), static_cast<int>(most)));
        }
    }

    void RequireNotBelowZero(int value, std::string_view what) {
        Require(value >= 0, what, value, "is below 0");
    }

    template <class Row>
    void RequireRow(const ParamLoader<Row>& table, int id) {
        if (!table.Find(id)) Fail(fmt::format("{} has no row {}", Row::tableName, id));
    }

    /// For a field in which 0 or less means none.
    template <class Row>
    void RequireRowOrNone(const ParamLoader<Row>& table, int id) {
        if (id > 0) RequireRow(table, id);
    }

    void RequireJoined(int characterId) {
        Require(save.characterDataList.GetCharacterData(characterId) != nullptr, "character", characterId,
                "is not among the player's characters");
    }

    void RequireCell(int x, int y) {
        RequireRange(x, 0, QuestMapMaster::MapWidth - 1, "column");
        RequireRange(y, 0, QuestMapMaster::MapHeight - 1, "row");
    }

    void CheckPlayer() {
        const PlayerData& player = save.playerData;
        RequireRow(masters.chapterMaster, player.UnlockChapter());
        RequireNotBelowZero(player.Gold(), "gold");
        RequireNotBelowZero(player.Crystal(), "crystals");
    }

    void CheckBelongings() {
        for (const ItemData& item : save.itemDataList.itemDataList) {
            // Taking what is not held leaves an empty entry, whatever its id.
            if (item.Count() != 0) RequireRow(masters.itemMaster, item.ItemId());
            RequireNotBelowZero(item.Count(), "item count");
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
        RequireNotBelowZero(run.cutScenePlayIndex, "cut-scene line");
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
        if (isUnderWay) {
            Require(battle.enemyCharacterData.has_value(), "the battle of character", battle.characterId,
                    "has no foe");
        }
    }

    const SaveData& save;
    const MasterTables& masters;
    std::optional<std::string> fault;
};

/// Names what the tables no longer hold of a sound run: its quest, or, once it has started up, the cell of
/// its piece, that cell's board row, ground on which the piece can stand or, where a direction is to be
/// chosen next, a way on from it, where the board's files are loaded.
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

    const MapCell place{run.sugorokuPosX, run.sugorokuPosY};
    const QuestMapMaster::MapInfo& cell = map->GetMapData(place.x, place.y);
    const int index = QuestMapMaster::IndexOf(place.x, place.y);
    if (cell.IsNone()) return fmt::format("no cell at index {} of board {}", index, quest->sugorokuMapId);
    if (!masters.sugorokuMasterList.IsLoaded(quest->sugorokuMapId)) return std::nullopt;
    const ParamLoader<SugorokuMaster>& rows = masters.sugorokuMasterList.Get(quest->sugorokuMapId);
    if (!General::FindRowOfCell(rows, cell, run.questLevel))
        return fmt::format("no board row for \"{}\" at index {}", cell.StageData(run.questLevel), index);

    // The panels that the board draws in this run.
    const BoardWays::PanelAt panelAt = [&](MapCell at) -> const SugorokuPanelMaster* {
        if (!QuestMapMaster::IsInside(at.x, at.y)) return nullptr;
        const SugorokuMaster* row = General::FindRowOfCell(rows, map->GetMapData(at.x, at.y), run.questLevel);
        const int atIndex = QuestMapMaster::IndexOf(at.x, at.y);
        const auto draw = [&](int min, int max) { return run.DrawOfRun(atIndex, min, max); };
        return row ? masters.sugorokuPanelMaster.Find(row->GetPanelID(draw)) : nullptr;
    };
    const CharacterMaster* leader = masters.characterMaster.Find(run.party[0]);
    const CharacterMaster::AbilityType ability =
        leader ? leader->ability : CharacterMaster::AbilityType::None;
    // Scenery, or ground that the leader cannot cross, would leave the piece with no way to take.
    if (!BoardWays::CanEnter(panelAt(place), ability)) {
        return fmt::format("the cell at index {} of board {} cannot be stood on", index,
                           quest->sugorokuMapId);
    }
    // A cell's event may still take the piece away, by a warp or to the goal; the board asks for a way after.
    const bool isToChoose = run.sugorokuEvent == SugorokuData::SugorokuEventType::Move;
    if (isToChoose && !BoardWays::HasWayOn(quest->direction, place, panelAt, ability)) {
        return fmt::format("no way on from the cell at index {} of board {}", index, quest->sugorokuMapId);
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
            Note("{} of item {}, which is gone, {} dropped", item.Count(), item.ItemId(),
                 item.Count() == 1 ? "is" : "are");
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
            auto& entries = character.GetTroop(index)->troopData;
            // Its place in the troop as saved tells apart two entries of the same figure.
            int place = 0;
            for (auto entry = entries.begin(); entry != entries.end();) {
                ++place;
                if (IsGone(masters.equipMaster, entry->equipId)) {
                    Note(
                        "character {}'s troop {}, in place {} (figure {}), no longer carries the piece {}, "
                        "which is gone",
                        character.characterId, index + 1, place, entry->figureId, entry->equipId);
                    entry->equipId = 0;
                }
                if (IsGone(masters.figureMaster, entry->figureId)) {
                    Note("character {}'s troop {}, in place {}, loses the figure {}, which is gone",
                         character.characterId, index + 1, place, entry->figureId);
                    entry = entries.erase(entry);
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
                // A run that is over keeps its chapter only for the record, which the player never sees.
                if (run.isPlay)
                    Note("the chapter of the saved run, {}, is gone, so it is {}", run.chapterId, *chapter);
                run.chapterId = *chapter;
            }
        }

        // The rest of a scene goes on after its battle.
        const bool isSceneAhead = run.isPlay && run.cutSceneCommand == SugorokuData::CutSceneCommand::Battle;
        const auto isOfScene = [&](const CutSceneMaster& row) { return row.mainId == run.cutSceneId; };
        if (isSceneAhead && run.cutSceneId > 0 && !masters.cutSceneMaster.Find(isOfScene)) {
            Note(
                "the cut scene {} of the saved run is gone, so what is left of it after its battle is "
                "skipped",
                run.cutSceneId);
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

    /// Whether the run's battle is behind the player, and only being settled: a win, whose spoils are the
    /// record's, or a cut-scene battle's loss, after which the scene goes on at its own line. A draw, and a
    /// board battle's loss, are fought again.
    bool IsFightBehind() const {
        const SugorokuData& run = save.sugorokuData;
        using Result = SugorokuData::BattleResult;
        const bool isOfCutScene = run.cutSceneCommand == SugorokuData::CutSceneCommand::Battle;
        return run.isPlay && !run.isBattle && run.eventStep == BattleStep::Result &&
               (run.battleResult == Result::Win || (isOfCutScene && run.battleResult == Result::Lose));
    }

    bool IsCutSceneFightBehind() const {
        return IsFightBehind() && save.sugorokuData.cutSceneCommand == SugorokuData::CutSceneCommand::Battle;
    }

    /// Whether the board or the battle still reads the battle's foe. At its set-up the record is made anew.
    bool IsFoeInUse() const {
        const SugorokuData& run = save.sugorokuData;
        const bool isOnItsWay = BattleStep::IsUnderWay(run.eventStep) && run.eventStep != BattleStep::SetUp;
        return run.isPlay && (run.isBattle || isOnItsWay) && !IsFightBehind();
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
                const bool isWonBehind =
                    IsFightBehind() && save.sugorokuData.battleResult == SugorokuData::BattleResult::Win;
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
