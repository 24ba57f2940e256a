/*
 * Builds the opening state of a battle and puts things on its board. FromSave comes first, since
 * it fills the decks and marks which cells have panels, and the placing functions work from those.
 * They write to data.panel and take vacant cells, so what one of them puts down narrows the choice
 * of the next. PlaceStageObjects and PlaceEnemyObjects take a turn, and so can also serve later in
 * the battle.
 */
#include "battle/rules/BattleSetup.h"

#include "core/util/ExMethod.h"
#include "engine/base/Log.h"

namespace Ombrisel2::BattleSetup {
namespace {

/// One of each pair of opposite directions.
constexpr Cell axes[] = {{1, 1}, {1, -1}, {1, 0}, {0, 1}};
constexpr Cell sides[] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
constexpr Cell startingCells[Side::Count][2] = {{{3, 3}, {4, 4}}, {{4, 3}, {3, 4}}};
constexpr float dropDelayMost = 0.5f;

int OwnedEnhance(SaveData& save, int equipId) {
    const EquipData* piece = equipId > 0 ? save.equipDataList.GetEquip(equipId) : nullptr;
    return piece ? piece->Enhance() : 0;
}

/// `enhanceOf` is asked once for each entry of the troop.
std::vector<GameFigureParam> CreateDeck(int player, const TroopData& troop, auto enhanceOf) {
    std::vector<GameFigureParam> deck;
    for (const TroopFigureData& entry : troop.troopData) {
        const FigureMaster* master = entry.GetFigureMaster();
        // The player's character figure is kept out of the deck because AddCharacterFigures holds
        // it apart; such an entry in an enemy's troop stays in.
        if (!master || (player == Side::Player && master->IsCharacterFigure())) continue;
        // Asked outside the level loop, so copies of one entry share the answer: two at level 1
        // and one at level 3 give three figures with the same enhance, even when it is rolled at
        // random.
        const int enhance = enhanceOf(entry);
        for (int level = 1; level <= Define::maxFigureLevel; ++level) {
            deck.insert(deck.end(), entry.FigureCount(level),
                        {player, level, entry.figureId, entry.equipId, enhance});
        }
    }
    return ExMethod::Shuffle(deck);
}

/// The enemy has a character figure exactly when the player has, and of the same level.
void AddCharacterFigures(GameData& data, SaveData& save, const CharacterData& fighter,
                         const CharacterData& enemy) {
    const TroopData& troop = *fighter.GetTroop();
    const int level = troop.GetCharacterFigureLevel();
    if (level <= 0) return;
    const int figureId = fighter.GetCharacterMaster()->figureId;
    const int equipId = troop.Find(figureId) ? troop.Find(figureId)->equipId : 0;
    data.playerParam[Side::Player].characterFigure = {
        Side::Player, level, figureId, equipId, OwnedEnhance(save, equipId), true};
    data.playerParam[Side::Enemy].characterFigure = {Side::Enemy, level, enemy.GetCharacterMaster()->figureId,
                                                     0,           0,     true};
}

PerCell<int> StageOf(const GameData& data) {
    PerCell<int> stage{};
    int y = 0;
    for (const StageShapeMaster* row : StageShapeMaster::GetRows(data.enemyMaster().stageShape)) {
        // Rows past the board's height are ignored, and cells for which there is no row stay 0,
        // which FromSave takes as no panel.
        for (int x = 0; x < Cell::boardWidth && y < Cell::boardWidth; ++x) stage[{x, y}] = row->stageShape[x];
        ++y;
    }
    return stage;
}

// A negative destroyTurn gives the turn at which the object arrives: -3 is due at turn 3 and at no
// other. Zero or more means that it is due at turn 0.
bool IsDue(int objectId, int turn) {
    const int destroyTurn = Masters().battleObjectMaster.Get(objectId).destroyTurn;
    return destroyTurn < 0 ? destroyTurn == -turn : turn == 0;
}

void PutObject(GameData& data, Cell cell, int objectId, std::vector<PlacedObject>& placed) {
    data.panel.panelObject[cell] = GamePanelObject::Make(objectId, data.questLevel);
    placed.push_back({cell, Random::Range(0.0f, dropDelayMost)});
    Log::Info("Create Panel obj x {} y {} id {} lv {}", cell.x, cell.y, objectId, data.questLevel);
}

Cell TakeAtRandom(std::vector<Cell>& cells) {
    const auto drawn = cells.begin() + Random::Range(0, static_cast<int>(cells.size()));
    const Cell cell = *drawn;
    cells.erase(drawn);
    return cell;
}

std::vector<Cell> GetFigureNear(const GamePanel& board) {
    return CellsWhere(
        [&](Cell cell) {
            return board.IsVacant(cell) && std::ranges::any_of(sides, [&](Cell side) {
                       return cell.Step(side).IsInside() && board.putFigure[cell.Step(side)];
                   });
        },
        cellsByColumn);
}

}  // namespace

GameData FromSave(SaveData& save) {
    const CharacterData& fighter = *save.characterDataList.GetCharacterData(save.battleData.characterId);
    const EnemyCharacterData& enemy = *save.battleData.enemyCharacterData;
    GameData data{enemy.enemyMasterId, fighter.characterId, save.sugorokuData.questLevel};

    auto& [player, opponent] = data.playerParam;
    player.Initialize(fighter, data.enemyMaster().stageShape);
    opponent.Initialize(enemy, data.enemyMaster().stageShape);
    player.deck = CreateDeck(Side::Player, *fighter.GetTroop(),
                             [&](const TroopFigureData& entry) { return OwnedEnhance(save, entry.equipId); });
    opponent.deck = CreateDeck(Side::Enemy, enemy.troopData, [&](const TroopFigureData& entry) {
        // The upper bound is exclusive, so quest level 3 gives 0 to 3.
        const int enhance = Random::Range(0, data.questLevel + 1);
        Log::Info("Enemy Enhance : {} {} {}", entry.figureId, entry.equipId, enhance);
        return enhance;
    });
    AddCharacterFigures(data, save, fighter, enemy);
    std::ranges::transform(StageOf(data), data.panel.map.begin(), [](int id) { return id != 0; });
    return data;
}

std::vector<PlacedObject> PlaceStageObjects(GameData& data, int turn) {
    const PerCell<int> stage = StageOf(data);
    std::vector<PlacedObject> placed;
    for (const Cell cell : cellsByRow) {
        // A cell that is taken when its object falls due is passed over, and as IsDue matches a
        // single turn, the object gets no later chance.
        if (stage[cell] > StageShapeMaster::plainPanel && IsDue(stage[cell], turn) &&
            data.panel.IsVacant(cell)) {
            PutObject(data, cell, stage[cell], placed);
        }
    }
    return placed;
}

std::vector<PlacedObject> PlaceEnemyObjects(GameData& data, int turn) {
    std::vector<Cell> free = GetFreePanel(data.panel);
    std::vector<PlacedObject> placed;
    // Every entry of the list takes a cell, even one that is empty or not yet due.
    for (const int id : data.enemyMaster().battlePanelObject) {
        std::optional<Cell> cell;
        while (!free.empty() && (!cell || cell->IsCenter())) cell = TakeAtRandom(free);
        // The loop above also ends when the list runs out, so the last cell drawn may be a centre
        // one and must be tested again.
        if (cell && !cell->IsCenter() && id > 0 && IsDue(id, turn)) PutObject(data, *cell, id, placed);
    }
    return placed;
}

std::vector<Cell> PlaceChests(GameData& data) {
    std::vector<Cell> free = GetFreePanel(data.panel);
    std::vector<Cell> placed;
    const auto& items = data.enemyMaster().rndAppearItem;
    // The type advances at the end of the body, so drawing a centre cell repeats the same type.
    // The loop still ends, because the cell drawn has left the list.
    for (int type = 0; type < std::ssize(items) && !free.empty();) {
        // Rolled before the item is looked at, so an empty entry still uses up a draw.
        const bool lucky = Random::Range(0, 100) <= Define::battleChestRate[type];
        if (items[type] != 0 && (lucky || data.FightsAs(Side::Player, Fighter::FindsEveryChest))) {
            const Cell cell = TakeAtRandom(free);
            if (cell.IsCenter()) continue;  // the same chest tries its luck again
            data.panel.panelItem[cell] = {items[type], type};
            placed.push_back(cell);
        }
        ++type;
    }
    return placed;
}

std::vector<Cell> PlaceFigures(GameData& data, bool isBoss) {
    std::vector<Cell> placed;
    const auto put = [&](int player, Cell cell) {
        data.panel.putFigure[cell] = data.playerParam[player].PopFigure();
        if (data.panel.putFigure[cell]) placed.push_back(cell);
    };
    for (int player = 0; player < Side::Count; ++player) {
        for (const Cell cell : startingCells[player]) put(player, cell);
    }
    const int extra =
        isBoss ? 0 : data.panel.GetPanelCount() / StageShapeMaster::AddFigurePanelDiv / Side::Count;
    // With extra at 2, i of 0 and 1 goes to side 0, and 2 and 3 to side 1. With extra at 0 the
    // body never runs, so nothing is divided by it.
    for (int i = 0; i < Side::Count * extra; ++i) {
        // Worked out afresh each time, because the figure just put down takes one cell and makes
        // its own neighbours eligible.
        const std::vector<Cell> near = GetFigureNear(data.panel);
        if (!near.empty()) put(i / extra, ExMethod::RandomChoise(near));
    }
    return placed;
}

std::vector<int> RefillHand(GamePlayerParam& side) {
    std::vector<int> filled;
    for (int slot = 0; slot < GamePlayerParam::StockCharacter; ++slot) {
        if (side.hand[slot]) continue;
        // When the deck gives nothing, the slot stays empty and is not reported.
        side.hand[slot] = side.PopFigure();
        if (side.hand[slot]) filled.push_back(slot);
    }
    return filled;
}

std::vector<Cell> GetFreePanel(const GamePanel& board) {
    return CellsWhere(
        [&](Cell cell) {
            // Both neighbours on one axis must be panels. A corner of the board fails on all four
            // axes, since one of the two always lies outside.
            return board.IsVacant(cell) && std::ranges::any_of(axes, [&](Cell axis) {
                       return board.HasPanel(cell.Step(axis)) && board.HasPanel(cell.Step(axis, -1));
                   });
        },
        cellsByColumn);
}

}  // namespace Ombrisel2::BattleSetup
