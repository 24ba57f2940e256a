/*
 * Plays moves on small boards drawn as text and compares both sides' numbers, the board and the
 * events with results worked out by hand. The tables of worked moves go through one check, which
 * plays each move for either side and holds the preview to the same points as the play. Waves,
 * misses, critical hits and stacking have tests that lay their own boards. The last tests work on
 * attack points and the chance curve alone, without a board.
 */
#include "battle/rules/EffectiveRandom.h"
#include "support/BattleBoardTest.h"

namespace Ombrisel2 {
namespace {

using enum FigureElement;
using Param = FigureMaster::Param;
using testing::ElementsAre;
using testing::Field;

/// A side's numbers; the defaults are those with which `Lay` begins.
struct Numbers {
    // An expected result names what differs from these defaults, not from the numbers before the
    // move: a protection of 30 that is broken is simply left out afterwards.
    int hp = 50, hpMax = 100, mp = 20, mpMax = 40;
    int protection = 0, curse = 0, counter = 0, gold = 0;

    static Numbers Of(const GamePlayerParam& side) {
        return {side.hp,    side.hpMax,         side.mp,       side.mpMax, side.protection,
                side.curse, side.counterAttack, side.stealGold};
    }
    void PutInto(GamePlayerParam& side) const {
        // Assignment goes by position and the fields are all int, so this list and those in Of and
        // Tuple must keep one order; a swapped pair would still compile.
        std::tie(side.hp, side.hpMax, side.mp, side.mpMax, side.protection, side.curse, side.counterAttack,
                 side.stealGold) = Tuple();
    }
    std::tuple<int, int, int, int, int, int, int, int> Tuple() const {
        return {hp, hpMax, mp, mpMax, protection, curse, counter, gold};
    }
};

/// A move that captures two figures, with one of the mover's and two of the opponent's on the board.
struct WorkedMove {
    const char* name;
    std::array<FigureMaster::Element, Define::maxFigureAttr> elements;
    Numbers mover, opponent;
    Numbers moverAfter, opponentAfter;
};

class BattleMoveTest : public BattleBoardTest {
protected:
    void CheckForBothSides(std::initializer_list<WorkedMove> moves) {
        for (const int side : {Side::Player, Side::Enemy}) {
            ally.player = side;
            // One minus the side gives the other, which relies on the sides being 0 and 1.
            foe.player = 1 - side;
            for (const WorkedMove& move : moves) Check(move);
        }
    }

    void Check(const WorkedMove& move) {
        SCOPED_TRACE(fmt::format("{}, by side {}", move.name, ally.player));
        SetAlly({}).element = move.elements;
        Lay({".xxo"});
        data.currentPlayer = ally.player;
        data.Mover().hand[0] = ally;
        // The numbers must go in after Lay, which begins with the defaults.
        move.mover.PutInto(data.Mover());
        move.opponent.PutInto(data.Opponent());

        const AttackPoint preview = Move::Try(data, 0, {}).points;
        EXPECT_EQ(Play().points, preview);
        EXPECT_EQ(Numbers::Of(data.Mover()).Tuple(), move.moverAfter.Tuple());
        EXPECT_EQ(Numbers::Of(data.Opponent()).Tuple(), move.opponentAfter.Tuple());
        EXPECT_EQ(data.panel.PutFigureCount(ally.player), 4);
    }
};

// clang-format off
TEST_F(BattleMoveTest, TheNineElements) {
    // Two figures are captured, so a strength of 3 counts as 6: attack takes 50 to 44, and a theft
    // moves 6 from one side to the other. Life fall of 4 makes 8, of which 2 lower hpMax to 98 and
    // the other 6 lower mpMax to 34.
    CheckForBothSides({
        {"attack",     {{{Attacker, 3}}},      {}, {}, {},                {.hp = 44}},
        {"magic",      {{{Magician, 3}}},      {}, {}, {},                {.mp = 14}},
        {"protection", {{{Protection, 3}}},    {}, {}, {.protection = 6}, {}},
        {"curse",      {{{Curse, 3}}},         {}, {}, {},                {.curse = 6}},
        {"heal",       {{{Healer, 3}}},        {}, {}, {.hp = 56},        {}},
        {"mana",       {{{Manataker, 3}}},     {}, {}, {.mp = 26},        {}},
        {"steal",      {{{Steal, 3}}},         {}, {}, {.gold = 6},       {.gold = -6}},
        {"counter",    {{{CounterAttack, 3}}}, {}, {}, {.counter = 6},    {}},
        // A third of 8, rounded down, falls on hit points.
        {"life fall",  {{{LifeFall, 4}}},      {}, {}, {},                {.hpMax = 98, .mpMax = 34}},
    });
}

TEST_F(BattleMoveTest, NumbersStayWithinTheirBounds) {
    // Life fall of 300 makes 600, yet hp and hpMax stop at 1, while mp may reach 0. The last case
    // starts at 100 hp to show the order: hpMax falls to 98 and takes hp with it, then damage of 2
    // leaves 96; the other way round would leave 98.
    CheckForBothSides({
        {"gains", {{{Healer, 99}, {Manataker, 99}}}, {}, {}, {.hp = 100, .mp = 40}, {}},
        {"losses", {{{Attacker, 99}, {Magician, 99}}}, {}, {}, {}, {.hp = 0, .mp = 0}},
        {"life fall never kills", {{{LifeFall, 300}}}, {}, {}, {}, {1, 1, 0, 0}},
        {"life fall goes before damage", {{{LifeFall, 4}, {Attacker, 1}}},
         {}, {.hp = 100}, {}, {.hp = 96, .hpMax = 98, .mpMax = 34}},
    });
}

TEST_F(BattleMoveTest, ProtectionAndCurse) {
    // Protection is set against each kind in full but pays just once. With 5 against damage 8,
    // theft 6 and magic 2, what gets through is 3, 1 and 0; with 9 against 2, 4 and 6, it loses 6
    // and keeps 3.
    CheckForBothSides({
        {"protection outlasts a small blow", {{{Attacker, 2}}},
         {}, {.protection = 5}, {}, {.protection = 1}},
        {"it absorbs three kinds at once", {{{Attacker, 4}, {Steal, 3}, {Magician, 1}}},
         {}, {.protection = 5}, {.gold = 1}, {.hp = 47, .gold = -1}},
        {"it loses only the largest", {{{Attacker, 1}, {Steal, 2}, {Magician, 3}}},
         {}, {.protection = 9}, {}, {.protection = 3}},
        {"it lets life fall through", {{{LifeFall, 4}}},
         {}, {.protection = 9}, {}, {.hpMax = 98, .mpMax = 34, .protection = 9}},
        {"a curse breaks it whole", {{{Attacker, 2}, {Curse, 1}}},
         {}, {.protection = 30}, {}, {.hp = 46, .curse = 2}},
        {"protection lifts one's own curse, and that blow is not absorbed", {{{Attacker, 2}, {Protection, 1}}},
         {.curse = 9}, {.protection = 5}, {.protection = 2}, {.hp = 46, .protection = 5}},
        {"protection ends a counter stance", {{{Protection, 1}}},
         {.protection = 1, .counter = 7}, {}, {.protection = 3}, {}},
    });
}

TEST_F(BattleMoveTest, CounterAttack) {
    // A counter of 3 cancels the whole damage of 6 but hands back 3: the mover's 50 gain 2 by
    // healing and lose 3, which gives 49. That spends the stance.
    CheckForBothSides({
        {"it turns damage back", {{{Attacker, 3}, {Healer, 1}}}, {}, {.counter = 3}, {.hp = 49}, {}},
        {"and magic, but not theft", {{{Magician, 3}, {Steal, 1}}},
         {}, {.counter = 3}, {.hp = 47, .gold = 2}, {.gold = -2}},
        {"it waits through a harmless move", {{{Healer, 1}}}, {}, {.counter = 3}, {.hp = 52}, {.counter = 3}},
        {"and through one that is absorbed", {{{Attacker, 1}}},
         {}, {.protection = 5, .counter = 3}, {}, {.protection = 3, .counter = 3}},
        {"a curse disarms it", {{{Attacker, 3}, {Curse, 1}}}, {}, {.counter = 3}, {}, {.hp = 44, .curse = 2}},
        {"taking the stance ends protection and curse", {{{CounterAttack, 1}}},
         {.protection = 4, .curse = 4, .counter = 1}, {}, {.counter = 3}, {}},
    });
}
// clang-format on

TEST_F(BattleMoveTest, ACurseDrainsItsBearerOnce) {
    Lay({});
    player().curse = 2;
    player().combo = 5;
    DrainCurse(data);
    EXPECT_EQ(Numbers::Of(player()).Tuple(), (Numbers{.hp = 48, .mp = 18}.Tuple()));
    EXPECT_EQ(player().combo, 3);
    EXPECT_EQ(player().totalHeal, -2);
}

TEST_F(BattleMoveTest, WavesSpreadOutwardTakeChestsAndPassOverCharacters) {
    SetAlly({{Attacker, 2}, {Steal, 1}});
    Lay({"$xC$o", "x", "o"});
    const Played played = Play();

    const auto at = [](int x, int y) { return Field(&Move::Event::cell, Cell{x, y}); };
    // Events come in order of distance from the cell played: 0, then two at 1, then one each at 2
    // and 3. The character at (2, 0) gets its event but is not captured, so damage is twice 2.
    EXPECT_THAT(played.events, ElementsAre(at(0, 0), at(1, 0), at(0, 1), at(2, 0), at(3, 0)));
    EXPECT_EQ(played.points, (AttackPoint{.Damage = 4, .Steal = 2}));
    EXPECT_EQ(data.panel.PutFigureCount(Side::Enemy), 1);
    EXPECT_THAT(player().gotItem, ElementsAre(chestItem, chestItem));
    EXPECT_TRUE(data.panel.IsVacant({3, 0}));
    EXPECT_EQ(played.record.totalChest, 1) << "the chest that it stood on is not counted";
    EXPECT_EQ(played.record.totalCombo, 4);
    EXPECT_FALSE(player().hand[0]);
}

TEST_F(BattleMoveTest, AMissTurnsTheFigureButFiresNothing) {
    SetAlly({{Attacker, 3}});
    Lay({".xo"});
    enemy().hendou[foeId][HendouType::GuardRate] = 100;
    // The preview leaves the guard out and promises the full 3.
    EXPECT_EQ(Move::Try(data, 0, {}).points.Damage, 3);

    const Played played = Play();
    // Event 0 is the cell played, so the first figure turned is event 1.
    EXPECT_TRUE(played.events.at(1).missed);
    EXPECT_EQ(played.points, AttackPoint{});
    EXPECT_EQ(played.combo, 0);
    EXPECT_EQ(data.panel.PutFigureCount(Side::Enemy), 0);
}

TEST_F(BattleMoveTest, ACriticalRaisesStrengthByHalfButNotTheBonusOfEquipment) {
    SetAlly({{Attacker, 2}, {Healer, 1}}).parameter[Param::CriticalRate] = 100;
    AddFigure(foeId, {{Steal, 1}}).type = 3;
    const struct {
        // The foe matches the first two values and not the others. Attack 2 and the sword's 1 make
        // 3; half more is 4.5, which counts as 5. The bonus of 4 comes on top unraised and adds
        // one to the combo.
        int syuzoku, damage, combo;
    } cases[] = {{12, 5 + 4, 3}, {ToInt(Steal), 5 + 4, 3}, {11, 5, 2}, {0, 5, 2}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.syuzoku);
        EquipMaster& sword = Equip();
        sword.hendouParam[0] = {HendouType::AtrPAttack, 1};
        sword.syuzoku = each.syuzoku;
        sword.syuzokuBaseParam = 4;
        Lay({".xo"});
        const Played played = Play();
        EXPECT_EQ(played.points, (AttackPoint{.Damage = each.damage, .Heal = 2}));
        EXPECT_EQ(played.combo, each.combo);
        EXPECT_EQ(played.record.totalCritical, 1);
    }
}

TEST_F(BattleMoveTest, StrikesAreShownGuardedWhileProtectionLasts) {
    SetAlly({{Attacker, 4}});
    Lay({".xxo"});
    enemy().protection = 5;
    const Played played = Play();
    // The first blow of 4 leaves 1 of the 5, too little for the second.
    EXPECT_TRUE(played.events.at(1).strikes.at(0).guarded);
    EXPECT_FALSE(played.events.at(2).strikes.at(0).guarded);
}

TEST_F(BattleMoveTest, TheGaugeTakesCombosSquaredWhileTheCharacterFigureIsOutOfPlay) {
    const GameFigureParam hero{.figureId = 101, .characterFigure = true};
    GamePlayerParam side{.combo = 3, .comboMax = 21, .characterFigure = hero};
    // 3 and 3 squared make 12, below 21; the next 9 reach 21 exactly, which fills the gauge and
    // sets it back to 0.
    EXPECT_FALSE(side.AddCombo(3));
    EXPECT_TRUE(side.AddCombo(3));
    EXPECT_EQ(side.combo, 0);
    side.characterFigure.reset();
    EXPECT_FALSE(side.AddCombo(9));

    for (const int slot : {0, 1}) {
        Lay({".xo"});
        player().hand[slot] = hero;
        EXPECT_FALSE(Move(data, 0, {}).FeedsGauge()) << slot;
    }
}

TEST_F(BattleMoveTest, TheFifthCharacterStacksTwinsToRaiseEveryCopy) {
    SetAlly({{Attacker, 3}});
    Lay({"oxo", "pxo"});
    player().deck = {ally, {.figureId = plainId}};
    player().hand[2] = ally;
    EXPECT_EQ(BattlePanelReverse::DetectPut(data, {}, ally).NumReverse(), 0);

    data.characterId = 5;
    EXPECT_EQ(BattlePanelReverse::DetectPut(data, {0, 1}, ally).NumReverse(), 0) << "no twin";
    EXPECT_FALSE(BattlePanelReverse::IsPutOnCharacterFigure(data, foe, {1, 0})) << "not for the enemy";
    const Move::Preview preview = Move::Try(data, 0, {});
    EXPECT_TRUE(preview.levelsUp);
    EXPECT_EQ(preview.points.Damage, 4);

    EXPECT_EQ(Play().points.Damage, 4);
    // The raised strength, 4 in place of 3, already counts in this move. The copies in the hand
    // and the deck rise with the stacked one, while the one that stands on (2, 0) stays at 1.
    EXPECT_EQ(data.panel.putFigure[Cell{}]->level, 2);
    EXPECT_EQ((data.panel.putFigure[{2, 0}]->level), 1);
    EXPECT_EQ(player().hand[2]->level, 2);
    EXPECT_THAT(player().deck,
                ElementsAre(Field(&GameFigureParam::level, 2), Field(&GameFigureParam::level, 1)));
}

/// An object that heals or feeds the opponent gives it amounts below 0, which are no attack.
TEST(AttackPointTest, AGiftToTheOpponentPassesItsProtectionAndSetsOffNoCounter) {
    const AttackPoint gift{.Damage = -4, .ManaDamage = -2};
    AttackPoint guarded = gift;
    guarded.CalcProtection(5, 0);
    EXPECT_EQ(guarded.Damage, -4);
    EXPECT_EQ(guarded.ManaDamage, -2);
    EXPECT_EQ(guarded.ProtectionDamage, 0);

    AttackPoint countered = gift;
    EXPECT_EQ(countered.CalcCounter(3), 0);
    EXPECT_EQ(countered.Damage, -4);
    EXPECT_EQ(countered.CounterAttackDamage, 0);

    // Of mixed amounts only the one above 0 is countered: the 6 are cancelled and the gift of -2
    // passes.
    AttackPoint blow{.Damage = 6, .ManaDamage = -2};
    EXPECT_EQ(blow.CalcCounter(3), 3);
    EXPECT_EQ(blow.Damage, 0);
    EXPECT_EQ(blow.ManaDamage, -2);
}

// The values fit a curve in two halves. Up to 50, n gives n(2n + 1) / 100, so 30 gives 18.3; above
// that, with m = 100 - n, it is 100 - m(2m - 1) / 100, so 70 gives 100 - 17.7 = 82.3. Shown values
// beyond 0 and 100 end at those bounds.
TEST(EffectiveRandomTest, TheCurveLowersSmallChancesAndRaisesLargeOnes) {
    for (const auto& [shown, real] : {std::pair{-20, 0.0f},
                                      {1, 0.03f},
                                      {30, 18.3f},
                                      {50, 50.5f},
                                      {51, 52.47f},
                                      {70, 82.3f},
                                      {150, 100.0f}})
        EXPECT_FLOAT_EQ(EffectiveRandom::Curve(shown), real);
}

}  // namespace
}  // namespace Ombrisel2
