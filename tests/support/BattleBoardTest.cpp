/*
 * Sets up boards from drawings and plays single moves on them by the rules alone, for tests that
 * derive from BattleBoardTest. The tables are changed first through SetAlly, SetObject and Equip,
 * then Lay builds the game data, and Play makes a move and applies its result to that data.
 * Because Lay copies `ally` and `foe` onto the board, changes to them count only from the next
 * Lay.
 */
#include "support/BattleBoardTest.h"

namespace Ombrisel2 {
namespace {

template <class T>
T& NewRow(ParamLoader<T>& table, int id) {
    // The row is overwritten with a default one, so nothing from an earlier setting survives. That
    // wipes the ID too, which has to be set again afterwards.
    T& row = TestData::AddRow(table, id) = T{};
    row.ID = id;
    return row;
}

}  // namespace

// GoogleTest finds these printers by the namespace of the argument's type, so they must stay
// outside the unnamed namespace.
void PrintTo(const Cell& cell, std::ostream* out) {
    *out << fmt::format("({}, {})", cell.x, cell.y);
}

void PrintTo(const AttackPoint& points, std::ostream* out) {
    *out << fmt::format(
        "damage {}, heal {}, mana {}, steal {}, gold {}, mana damage {}, protection +{} -{}, curse +{} -{}, "
        "counter +{} -{}, life fall {} = {} + {}",
        points.Damage, points.Heal, points.Mana, points.Steal, points.AddGold, points.ManaDamage,
        points.Protection, points.ProtectionDamage, points.Curse, points.CurseHeal, points.CounterAttack,
        points.CounterAttackDamage, points.LifeFall, points.LifeFallHP, points.LifeFallMP);
}

BattleBoardTest::BattleBoardTest() {
    StartNewGame();
    for (const int id : {allyId, foeId, plainId}) AddFigure(id);
    // The object starts with no effect, so a test that draws one without calling SetObject gets a
    // harmless row.
    SetObject(BattleObjectMaster::PanelCondition::HP0, BattleObjectMaster::PanelEffectTypes::None);
}

void BattleBoardTest::Lay(std::initializer_list<std::string_view> rows) {
    data = {.enemyMasterId = 1, .characterId = 1};
    data.playerParam.fill({.hp = 50, .hpMax = 100, .mp = 20, .mpMax = 40, .comboMax = 1000});
    player().hand[0] = ally;
    GamePanel& board = data.panel;
    board.map.fill(true);
    for (const Cell cell : cellsByRow) {
        // Rows may be short or absent: cells beyond the drawing keep their bare ground, as do
        // cells with a letter that the switch does not know.
        if (cell.y >= std::ssize(rows) || cell.x >= std::ssize(rows.begin()[cell.y])) continue;
        switch (rows.begin()[cell.y][cell.x]) {
            case 'o': board.putFigure[cell] = ally; break;
            case 'x': board.putFigure[cell] = foe; break;
            case 'p': board.putFigure[cell] = {.player = Side::Player, .figureId = plainId}; break;
            case 'C':
                board.putFigure[cell] = {.player = Side::Enemy, .figureId = 101, .characterFigure = true};
                break;
            case '$': board.panelItem[cell] = GamePanelItem{chestItem}; break;
            case '*': board.panelObject[cell] = GamePanelObject::Make(objectId, 1); break;
            case '#': board.map[cell] = false; break;
            default: break;
        }
    }
}

BattleBoardTest::Played BattleBoardTest::Play(Cell cell) {
    Move move(data, 0, cell);
    std::vector<Move::Event> events{move.Land()};
    // Waves are taken until one comes back empty, and only then is the total asked for, so that it
    // covers the whole chain.
    for (std::vector<Move::Event> wave; !(wave = move.Wave()).empty();)
        events.insert(events.end(), wave.begin(), wave.end());
    const Move::Totals totals = move.Total();
    // From here on `data` holds the state after the move, while `totals` keeps what the move
    // itself was worth.
    CalcResult(data, totals.points);
    Played played{totals.points, totals.counterHit, move.Combo(), events};
    move.AddTo(played.record);
    return played;
}

FigureMaster& BattleBoardTest::SetAlly(std::initializer_list<FigureMaster::Element> elements) {
    // Clears the row first, so that elements or values from an earlier call do not linger beside
    // the new ones.
    NewRow(figureMaster, allyId);
    return AddFigure(allyId, elements);
}

BattleObjectMaster& BattleBoardTest::SetObject(BattleObjectMaster::PanelCondition when,
                                               BattleObjectMaster::PanelEffectTypes what, int category,
                                               int amount) {
    constexpr int toTheMover = 1;
    BattleObjectMaster& row = NewRow(battleObjectMaster, objectId);
    row.effect = when;
    row.effectType = what;
    row.effectCategory = category;
    row.arg = amount;
    row.effectLogic = toTheMover;
    row.disp = 1;
    return row;
}

EquipMaster& BattleBoardTest::Equip() {
    // Only the fixture's `ally` gets the equipment. The copy in the hand is made by Lay, so this
    // has to be called before it.
    ally.equipId = 1;
    return NewRow(equipMaster, ally.equipId);
}

}  // namespace Ombrisel2
