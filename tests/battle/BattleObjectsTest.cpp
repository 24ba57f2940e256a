/*
 * Checks the objects lying on the board: when they act, on whom, how much they give, and when they
 * wear out, age or move. Most tests describe one kind of object with SetObject, draw a board where
 * "*" marks it, and play the ally's figure at the top corner. PreviewAndPlay does this twice, as a
 * trial and in earnest, so the preview shown to a player is held to the real result throughout.
 * Changes to a single object on the board come after Lay, which puts it there.
 */
#include "support/BattleBoardTest.h"

namespace Ombrisel2 {
namespace {

using enum FigureElement;
using When = BattleObjectMaster::PanelCondition;
using What = BattleObjectMaster::PanelEffectTypes;
using testing::ElementsAre;
using testing::IsEmpty;

// Values of effectLogic. "Mover" is whichever side plays, while the other two are meant to stay
// fixed.
constexpr int toEnemy = 0, toMover = 1, toPlayer = 2;

class BattleObjectsTest : public BattleBoardTest {
protected:
    /// Plays at the top corner, and holds the preview against the move.
    AttackPoint PreviewAndPlay() {
        // The trial runs first and must leave the board alone, or the move after it would start
        // from another position.
        const AttackPoint preview = Move::Try(data, 0, {}).points;
        const AttackPoint points = Play().points;
        EXPECT_EQ(preview, points);
        return points;
    }
    // Gives the cell's own slot, so a test can alter the object in place; an empty slot means that
    // no object lies there.
    std::optional<GamePanelObject>& ObjectAt(int x, int y = 0) { return data.panel.panelObject[{x, y}]; }
};

TEST_F(BattleObjectsTest, AnObjectToStandOnGivesItsAmountForItsPriceAndIsUsedUp) {
    // The mover has 50 HP, 20 MP and 3 gold.
    const struct {
        // The receiver decides which field is filled: attack for the mover is Damage to the
        // opponent, but the same attack aimed at the player is a negative Heal. A price in hit
        // points must leave at least one, so 49 of 50 is paid and 50 is not, whereas mana and gold
        // may be spent to the last. An object that cannot be paid for gives nothing and takes
        // nothing, yet is used up.
        What what;
        int category, price, receiver;
        AttackPoint gives;
    } cases[] = {
        {What::Param, 1, 0, toMover, {.Heal = 7}},
        {What::Param, 2, 0, toMover, {.Mana = 7}},
        {What::Param, 1, 0, toEnemy, {.Damage = -7}},
        {What::Param, 2, 0, toEnemy, {.ManaDamage = -7}},
        {What::Element, 1, 0, toMover, {.Damage = 7}},
        {What::Element, 2, 0, toMover, {.Mana = -7}},
        {What::Element, 3, 0, toMover, {.Damage = 7}},
        {What::Element, 4, 0, toEnemy, {.Damage = 7}},
        {What::Element, 5, 0, toPlayer, {.Heal = 7}},
        {What::Element, 6, 0, toMover, {.Mana = 7}},
        {What::Element, 7, 0, toMover, {}},
        {What::Element, 1, 0, toPlayer, {.Heal = -7}},
        {What::Element, 2, 0, toEnemy, {.ManaDamage = 7}},
        {What::ElementHP, 1, 49, toMover, {.Damage = 7, .Heal = -49}},
        {What::ElementHP, 1, 50, toMover, {}},
        {What::ElementMP, 1, 20, toEnemy, {.Damage = 7, .Mana = -20}},
        {What::ElementMP, 1, 21, toMover, {}},
        {What::ElementStealGold, 1, 3, toMover, {.Damage = 7, .AddGold = -3}},
        {What::ElementStealGold, 1, 4, toMover, {}},
        {What::AttackMachine, 1, 0, toMover, {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        BattleObjectMaster& row = SetObject(When::Put, each.what, each.category, 7);
        row.arg2 = each.price;
        row.effectLogic = each.receiver;
        Lay({"*xo"});
        player().stealGold = 3;
        EXPECT_EQ(PreviewAndPlay(), each.gives);
        EXPECT_FALSE(ObjectAt(0));
    }
}

TEST_F(BattleObjectsTest, AnObjectThatActsEveryTurnKeepsToItsReceiverWhoeverMoves) {
    SetObject(When::AutoEveryTurn, What::Element, ToInt(Attacker), 3).effectLogic = toPlayer;
    Lay({".xo", "o", "x", "....*"});
    enemy().hand[0] = foe;
    Play();
    data.currentPlayer = Side::Enemy;
    Play({0, 3});
    // Two turns at 3 each, 50 - 3 - 3, although the second move was the enemy's.
    EXPECT_EQ(player().hp, 44);
    EXPECT_EQ(enemy().hp, 50);
    EXPECT_TRUE(ObjectAt(4, 3));
}

TEST_F(BattleObjectsTest, ASpringActsForEachOfTheMoversFiguresThatStoodOnOneBeforeTheCaptures) {
    SetObject(When::PutEveryTurn, What::Param, 1, 3);
    Lay({"***", "*"});
    data.panel.putFigure[{1, 0}] = foe;
    data.panel.putFigure[{2, 0}] = ally;
    // The figure just placed and the ally at (2, 0) count, 2 times 3. The foe at (1, 0) is
    // captured by this very move and does not, and the spring at (0, 1) has nobody on it.
    EXPECT_EQ(PreviewAndPlay(), AttackPoint{.Heal = 6});
    EXPECT_TRUE(ObjectAt(0));
}

TEST_F(BattleObjectsTest, AmountsGrowWithLevelAffinityAndEquipment) {
    FigureMaster& figure = SetAlly({{Attacker, 0}, {Curse, 0}, {Curse, 0}});
    figure.type = 2;
    figure.kind = 1;
    ally.enhance = 1;
    // At level 4 the object gives its amount and 4 more, away from zero.
    const struct {
        // The percentage applies once for each matching element: group 1 meets one Attacker and
        // gives 10 * 1.5 = 15, group 4 meets two Curses and gives 22.5, cut to 22. Equipment is
        // added after that, 15 + 2 = 17. For a negative amount the bonus pushes further from zero,
        // -10 - 2 = -12, and a malus stops at zero instead of turning the sign.
        int amount, group, bonus, heal;
    } cases[] = {{6, 0, 0, 10},  {6, 1, 0, 15},   {6, 5, 0, 10},   {6, 4, 0, 22},  {6, 11, 0, 15},
                 {6, 10, 0, 10}, {6, 30, 0, 15},  {6, 31, 0, 10},  {6, 42, 0, 15}, {6, 40, 0, 10},
                 {6, 1, 2, 17},  {-6, 0, 2, -12}, {-6, 0, -2, -8}, {-6, 0, -30, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        BattleObjectMaster& row = SetObject(When::Put, What::Param, 1, each.amount);
        row.value = each.amount > 0 ? 1.5f : -1.5f;
        row.elementEffect[0] = {each.group, 150};
        EquipMaster& piece = Equip();
        piece.categoryID = 3;
        piece.battlePanel = objectId;
        piece.battlePanelPowup = each.bonus;
        Lay({"*xo"});
        ObjectAt(0)->level = 4;
        EXPECT_EQ(PreviewAndPlay().Heal, each.heal);
    }
}

TEST_F(BattleObjectsTest, AModifierCountsAtOnceAndLastsForThatFigure) {
    SetAlly({{Attacker, 3}});
    SetObject(When::Put, What::Param, ToInt(HendouType::AtrPAttack), 2);
    Lay({"*xo", ".xo"});
    // The trial reports the modifier without keeping it; otherwise the real move would count it
    // twice.
    EXPECT_EQ(Move::Try(data, 0, {}).modifiers[HendouType::AtrPAttack], 2);
    EXPECT_EQ(PreviewAndPlay().Damage, 5);
    player().hand[0] = ally;
    // No object is left in play here, so 3 + 2 shows that the modifier stayed with the figure's
    // id. The plain figure below has gained nothing.
    EXPECT_EQ(Play({0, 1}).points.Damage, 5);
    EXPECT_EQ(player().GetHendouValue(plainId, HendouType::AtrPAttack), 0);
}

TEST_F(BattleObjectsTest, ThePreviewGivesNoHiddenObjectAway) {
    SetObject(When::Put, What::Param, 1, -4).disp = 0;
    Lay({"*xo"});
    // Preview and move differ on purpose here, so PreviewAndPlay cannot be used.
    EXPECT_EQ(Move::Try(data, 0, {}).points, AttackPoint{});
    EXPECT_EQ(Play().points.Heal, -4);
}

TEST_F(BattleObjectsTest, AnEnclosedCannonFiresAndStays) {
    SetAlly({{Attacker, 3}});
    SetObject(When::Interpose, What::Element, ToInt(Attacker), 7);
    Lay({".*xo", "..*"});
    // The cannon adds 7 and the captured "x" 3. The second cannon, at (2, 1), lies on no line from
    // the corner and stays silent.
    EXPECT_EQ(PreviewAndPlay(), AttackPoint{.Damage = 7 + 3});
    EXPECT_TRUE(ObjectAt(1));
}

TEST_F(BattleObjectsTest, TwoAttackersWearACrateDownWithTheirBareStrength) {
    SetAlly({{Attacker, 3}});
    SetObject(When::HP0, What::None).hp = 6;
    Lay({".*o", "*", "p", "", ""});
    // A modifier that must not count: the crate loses 3 and not 13.
    player().hendou[allyId][HendouType::AtrPAttack] = 10;
    EXPECT_EQ(PreviewAndPlay(), AttackPoint{});
    // This crate lies between two attackers and goes from 6 to 3. The one at (0, 1) has a plain
    // figure at its far end and keeps its 6.
    EXPECT_EQ(ObjectAt(1).value().hp, 3);
    EXPECT_EQ(ObjectAt(0, 1).value().hp, 6);

    // The corner is emptied and the hand refilled so that the same attack can be made again, which
    // takes the last 3.
    data.panel.putFigure[Cell{}].reset();
    player().hand[0] = ally;
    EXPECT_TRUE(Play().events.at(1).broken);
    EXPECT_FALSE(ObjectAt(1));
}

TEST_F(BattleObjectsTest, AStoneBreaksToItsElementAndGivesThatStrengthBack) {
    const struct {
        FigureElement element, weakness;
        const char* line;
        AttackPoint gives;
        bool breaks;
    } cases[] = {
        {Attacker, Attacker, ".*o", {.Damage = 3}, true},
        {Magician, Magician, ".*o", {.Damage = 3}, true},
        {Healer, Healer, ".*o", {.Heal = 3}, true},
        {Manataker, Manataker, ".*o", {.Mana = 3}, true},
        {Steal, Steal, ".*o", {}, true},
        {Attacker, Attacker, "*xp", {.Damage = 3}, true},
        {Attacker, Attacker, ".*p", {}, false},
        {Healer, Attacker, ".*o", {}, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        SetAlly({{each.element, 3}});
        SetObject(When::AutoEveryTurn, What::Stone).elementDestroy = each.weakness;
        Lay({each.line});
        // An enclosed stone counts as a capture even when it will not break, so the move is legal
        // in all these rows.
        ASSERT_EQ(BattlePanelReverse::DetectPut(data, {}, ally).NumReverse(), 1);
        EXPECT_EQ(PreviewAndPlay(), each.gives);
        // The stone lies in cell 0 or cell 1, depending on the row, and the other cell never had
        // an object.
        EXPECT_EQ(!ObjectAt(0) && !ObjectAt(1), each.breaks);
    }
    // Still uses the last case above, a Healer's figure against a stone that yields to Attacker.
    Lay({"*xo"});
    EXPECT_FALSE(BattlePanelReverse::HasReverse(data, ally)) << "no standing on it without its element";
}

TEST_F(BattleObjectsTest, ObjectsAgeAndWanderOnlyToVacantCells) {
    SetObject(When::HP0, What::None).move = 1;
    Lay({"**"});
    ObjectAt(0)->turnLife = 2;
    EXPECT_THAT(BattleObjects::Age(data.panel), IsEmpty());
    // A life of 2 survives the first call and ends in the second, which returns the cell. The
    // neighbour was given no life span here and remains.
    EXPECT_THAT(BattleObjects::Age(data.panel), ElementsAre(Cell{0, 0}));
    EXPECT_TRUE(ObjectAt(1));

    Lay({"x$x*"});
    // Leaves four cells of the board. The object in the last one has a figure beside it and no
    // other neighbour, so it cannot move until that figure is taken away.
    std::fill(data.panel.map.begin() + 4, data.panel.map.end(), false);
    EXPECT_THAT(BattleObjects::Wander(data.panel), IsEmpty());
    data.panel.putFigure[{2, 0}].reset();
    EXPECT_EQ(BattleObjects::Wander(data.panel).size(), 1u);
    EXPECT_TRUE(ObjectAt(2) && !ObjectAt(3));
}

}  // namespace
}  // namespace Ombrisel2
