/*
 * Tests the spell rules and the computer's choices on boards written as text, with no scene. A
 * cast has two steps: Resolve works out what the spell does at an aim, and Settle applies it to
 * the battle data; Targets, HandTargets and Preview answer beforehand. In the rows o is a figure
 * like ally and x one like foe. BattleAI works on the same data: MakePutList gathers placements,
 * Choose picks one of them, and CheckSpell gives an aim or nothing.
 */
#include "battle/rules/BattleAI.h"
#include "battle/rules/BattleSpell.h"
#include "support/BattleBoardTest.h"

namespace Ombrisel2 {
namespace {

using enum FigureElement;
using Effect = SpellMaster::MagicEffectType;
using Target = SpellMaster::TargetType;
using Pays = SpellMaster::ConsumeType;
using Cells = std::vector<Cell>;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Spells with Effect::Extra are learned under these IDs: 11 removes a panel, 12 turns a figure to
// the other side and 14 adds a panel.
constexpr int crumble = 11, turncoat = 12, pave = 14;

class BattleSpellTest : public BattleBoardTest {
protected:
    /// Gives both `ally` and `foe` a spell that costs 10 MP, that always works, and that the computer is
    /// always keen to cast.
    SpellMaster& Learn(Effect effect, Target target, int argument = 0, int id = 1) {
        for (const int figureId : {allyId, foeId}) {
            FigureMaster& figure = AddRow(figureMaster, figureId);
            figure.magic = {id};
            figure.AIParam[FigureMaster::AIParamEnum::SpellRate] = 100;
        }
        // Fields not set here keep what an earlier call left in the row, so a test that needs
        // another growth or AIdefine sets it on the returned reference.
        SpellMaster& spell = AddRow(spellMaster, id);
        spell.magicEffect = effect;
        spell.target = target;
        spell.magicArg = {argument};
        spell.consumType = Pays::MP;
        spell.mp = 10;
        spell.successRate = {100, 0};
        return spell;
    }

    /// Casts the spell of the first figure of the hand, and applies it.
    BattleSpell::Cast Cast(BattleSpell::Aim aim = Cell{}) {
        // Casts from slot 0 without first asking SpellMPCheck whether the cost can be paid. The
        // default aim serves spells that find their own targets.
        BattleSpell::Cast cast = BattleSpell::Resolve(data, 0, aim);
        BattleSpell::Settle(data, cast);
        return cast;
    }

    /// A board of nothing but this one row.
    void LayStrip(std::string_view row) {
        Lay({row});
        // The map is one flat list, row after row from {0, 0}, so everything past the length of
        // the text loses its panel, the rest of the first row included. Lay must run first, as it
        // lays the full board.
        std::fill(data.panel.map.begin() + std::ssize(row), data.panel.map.end(), false);
    }
    Cells Targets() { return BattleSpell::Targets(data, ally); }
};

TEST_F(BattleSpellTest, CostAndRateFollowLevelEquipmentAndModifiers) {
    SpellMaster& spell = Learn(Effect::Param, Target::Panel);
    spell.mpLvUpRate = 5;
    spell.successRate = {60, 2.75f};
    ally.level = 3;
    Equip().hendouParam[0] = {HendouType::SpellSuccessRate, 10};
    Lay({});
    player().hendou[allyId][HendouType::SpellSuccessRate] = 3;
    // Level 3 is two steps above the first: 60 + 2 x 2.75 = 65.5, and 10 from the equipment and 3
    // from the modifier make 78.5, cut to 78.
    EXPECT_EQ(player().GetSpellRate(ally), 78);

    spell.successRate = {100, 0};
    EXPECT_TRUE(player().SpellMPCheck(ally)) << "the last magic point may be spent";
    // The cost at level 3 is 10 + 2 x 5 = 20, which is all the player has.
    Cast();
    EXPECT_EQ(player().mp, 0);
    EXPECT_FALSE(player().SpellMPCheck(ally));

    spell.consumType = Pays::HP;
    player().hp = 40;
    Cast();
    EXPECT_EQ(player().hp, 20);
    EXPECT_FALSE(player().SpellMPCheck(ally)) << "but not the last hit point";

    AddRow(spellMaster, 2);
    Equip().spell = 2;
    EXPECT_EQ(ally.GetSpellMaster()->ID, 2);
}

TEST_F(BattleSpellTest, ObjectsAreMadeOnVacantCellsButTheSecondAndFourthCharactersReachFurther) {
    constexpr int otherObject = 3;
    AddRow(battleObjectMaster, otherObject);
    Learn(Effect::MakePanel, Target::Panel, objectId);
    ally.level = 2;
    // The first character reaches only the vacant cell. The second may also replace either object,
    // and the fourth may raise one of the same kind, from level 5 to 6. The object under a figure
    // at {3, 0} is out of reach in all three cases.
    const struct {
        int character;
        Cells targets;
        int levelOnItsLike;
    } cases[] = {{1, {{0, 0}}, 2}, {2, {{0, 0}, {1, 0}, {2, 0}}, 2}, {4, {{0, 0}, {1, 0}}, 6}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.character);
        LayStrip(".***x$#");
        data.characterId = each.character;
        data.panel.panelObject[{1, 0}]->level = 5;
        data.panel.panelObject[{2, 0}]->battleObjectId = otherObject;
        data.panel.putFigure[{3, 0}] = ally;
        EXPECT_EQ(Targets(), each.targets);
        EXPECT_THAT(BattleSpell::Targets(data, foe), ElementsAre(Cell{0, 0}));

        for (const Cell cell : each.targets) {
            EXPECT_EQ(Cast(cell).raised, cell.x == 1 && each.character == 4);
            EXPECT_EQ(data.panel.panelObject[cell].value().battleObjectId, objectId);
            EXPECT_EQ(data.panel.panelObject[cell].value().level, cell.x == 1 ? each.levelOnItsLike : 2);
        }
    }
}

TEST_F(BattleSpellTest, PanelsAreRemovedAndAdded) {
    const SpellMaster paving = Learn(Effect::Extra, Target::CreatePanel, 0, pave);
    Lay({});
    EXPECT_FALSE(BattleSpell::CanUseMagic(data.panel, paving));
    LayStrip(".");
    EXPECT_TRUE(BattleSpell::CanUseMagic(data.panel, paving));
    // Of the cells around the one panel only the diagonal neighbour is offered, not {1, 0} or {0,
    // 1}.
    EXPECT_THAT(Targets(), ElementsAre(Cell{1, 1}));
    Cast(Cell{1, 1});
    EXPECT_TRUE(data.panel.HasPanel({1, 1}));

    Learn(Effect::Extra, Target::PanelSpace, 0, crumble);
    LayStrip("x*$#.");
    EXPECT_THAT(Targets(), ElementsAre(Cell{4, 0}));
    Cast(Cell{4, 0});
    EXPECT_FALSE(data.panel.HasPanel({4, 0}));
}

TEST_F(BattleSpellTest, AnExchangeTurnsOneFigureOfEitherSide) {
    Learn(Effect::Extra, Target::MyEnemyStage, 0, turncoat);
    Lay({"xx.o"});
    EXPECT_THAT(Targets(), ElementsAre(Cell{0, 0}, Cell{1, 0}, Cell{3, 0}));
    // Turning {0, 0} gives the player two figures; turning the player's own {3, 0} away then
    // leaves one.
    Cast(Cell{0, 0});
    EXPECT_EQ(data.panel.PutFigureCount(Side::Player), 2);
    Cast(Cell{3, 0});
    EXPECT_EQ(data.panel.PutFigureCount(Side::Player), 1);
}

TEST_F(BattleSpellTest, AnAreaAttackHurtsOnceForEachMatchingFigureOfEitherSide) {
    SetAlly({{Healer, 1}});
    AddFigure(foeId, {{Attacker, 1}, {Healer, 1}}).type = 4;
    Equip().categoryID = 7;
    ally.level = 3;
    // Healer is on o and both x, type 4 on the two x, category 7 on the equipped o. A figure
    // counts once even with two elements, and category 0 does not match figures without equipment.
    const struct {
        Effect effect;
        int argument, targets;
    } cases[] = {{Effect::AttrAtk, ToInt(Healer), 3},
                 {Effect::AttrAtk, ToInt(Curse), 0},
                 {Effect::FigureTypeAtk, 4, 2},
                 {Effect::EquipCategoryAtk, 7, 1},
                 {Effect::EquipCategoryAtk, 0, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        Learn(each.effect, Target::MyEnemyStage, each.argument).magicArg2 = {2.9f, 1.9f};
        Lay({"oxxp"});
        EXPECT_EQ(std::ssize(Targets()), each.targets);
        EXPECT_EQ(BattleSpell::Preview(data, ally), (AttackPoint{.Damage = 4 * each.targets, .Mana = -10}));
    }
    // Both values lose their decimals before the level counts, so 2.9 and 1.9 give 4 at level 3,
    // and three targets take 12.
    EXPECT_EQ(BattleSpell::DamagePerTarget(ally), 2 + 1 * 2);

    Learn(Effect::AttrAtk, Target::MyEnemyStage, ToInt(Healer)).magicArg2 = {2.9f, 1.9f};
    enemy().counterAttack = 5;
    EXPECT_EQ(BattleSpell::Preview(data, ally),
              (AttackPoint{.Heal = -5, .Mana = -10, .CounterAttackDamage = 5}))
        << "the counter-attack turns it back";
    Learn(Effect::ChangeFigure, Target::MyEnemyStage, foeId);
    EXPECT_FALSE(BattleSpell::Preview(data, ally)) << "a conversion estimates nothing";
    Learn(Effect::MakePanel, Target::Panel, objectId);
    EXPECT_EQ(BattleSpell::Preview(data, ally), (AttackPoint{.Mana = -10}));
}

TEST_F(BattleSpellTest, AConversionPrefersOtherTypesAndSparesCharacters) {
    AddFigure(foeId).type = 4;
    Equip();
    ally.level = 2;
    SpellMaster& spell = Learn(Effect::ChangeFigure, Target::MyEnemyStage, foeId);
    spell.magicArg2 = {1, 0.5f};
    const auto reached = [&](std::string_view row) {
        Lay({row});
        return BattleSpell::ConversionTargets(data, ally);
    };
    // Figures already of the wanted type are taken when there are no others. In the last row the
    // two places go to o and p, x is left over and C is spared.
    EXPECT_THAT(reached("xx"), UnorderedElementsAre(Cell{0, 0}, Cell{1, 0}));
    EXPECT_THAT(reached("C"), IsEmpty());
    EXPECT_THAT(reached("opxC"), UnorderedElementsAre(Cell{0, 0}, Cell{1, 0}));

    Cast();
    // The figure keeps its side but loses its equipment.
    EXPECT_EQ(data.panel.putFigure[Cell{}], (GameFigureParam{Side::Player, 2, foeId}));
}

TEST_F(BattleSpellTest, ACastIsPaidForWhenItWorksAndOnlyAnObjectThatFailsLeavesAMiss) {
    SetAlly({{Attacker, 1}});
    // The area attack at rate 0 still counts as a success and is paid for, while the other spells
    // at rate 0 fail and cost nothing.
    const struct {
        Effect effect;
        Target target;
        int argument, id;
        float rate;
        BattleSpell::Aim aim;
        bool success, showsMiss;
    } cases[] = {
        {Effect::MakePanel, Target::Panel, objectId, 1, 100, Cell{2, 0}, true, false},
        {Effect::MakePanel, Target::Panel, objectId, 1, 0, Cell{2, 0}, false, true},
        {Effect::Extra, Target::PanelSpace, 0, crumble, 0, Cell{2, 0}, false, false},
        {Effect::Extra, Target::MyEnemyStage, 0, turncoat, 0, Cell{1, 0}, false, false},
        {Effect::ChangeFigure, Target::MyEnemyStage, foeId, 1, 0, Cell{}, false, false},
        {Effect::AttrAtk, Target::MyEnemyStage, ToInt(Attacker), 1, 0, Cell{}, true, false},
        {Effect::Param, Target::MyEnemySlot, 0, 1, 100, HandSlot{Side::Enemy, 0}, true, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        Learn(each.effect, each.target, each.argument, each.id).successRate = {each.rate, 0};
        Lay({"ox."});
        enemy().hand[0] = foe;
        const BattleSpell::Cast cast = Cast(each.aim);
        EXPECT_EQ(cast.success, each.success);
        EXPECT_EQ(cast.ShowsMiss(), each.showsMiss);
        EXPECT_EQ(player().mp, each.success ? 10 : 20);
        // Set whether or not the spell works, so a failure also uses up the figure's cast.
        EXPECT_TRUE(player().HasCastSpell(0));
        EXPECT_EQ((data.panel.panelObject[{2, 0}].has_value()),
                  each.success && each.effect == Effect::MakePanel);
        EXPECT_TRUE(data.panel.HasPanel({2, 0}));
        EXPECT_EQ((data.panel.putFigure[{1, 0}]), foe);
        EXPECT_EQ(enemy().hp, 50) << "an area attack's every target rolls for itself";
    }
}

TEST_F(BattleSpellTest, ASpellForAHandAimsAtEveryFigureOfBothHandsAndAtNoCell) {
    Learn(Effect::Param, Target::MyEnemySlot);
    Lay({"xo."});
    enemy().hand = {std::nullopt, foe, foe};
    EXPECT_THAT(Targets(), IsEmpty());
    // The caster's own slot counts as well, and empty slots such as the enemy's 0 are left out.
    EXPECT_THAT(BattleSpell::HandTargets(data, ally),
                ElementsAre(HandSlot{Side::Player, 0}, HandSlot{Side::Enemy, 1}, HandSlot{Side::Enemy, 2}));
    Learn(Effect::Param, Target::MyEnemyStage);
    EXPECT_THAT(BattleSpell::HandTargets(data, ally), IsEmpty());
}

using BattleAITest = BattleSpellTest;

TEST_F(BattleAITest, TheEnemyPlaysItsBestOrItsWorstByAccuracyAndThePlayersSideItsBest) {
    // Two captures that fire two elements beat three that fire none: 3 x 2 against 1 x 3, and 1 x 1.
    SetAlly({{Attacker, 1}, {Healer, 1}});
    const struct {
        int side, accuracy, score;
        Cell cell;
    } cases[] = {{Side::Enemy, 100, 6, {0, 2}}, {Side::Enemy, 0, 1, {0, 4}}, {Side::Player, 0, 6, {0, 2}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        AddRow(enemyMaster, 1).aiType[EnemyMaster::AITypeEnum::Accuracy] = each.accuracy;
        // For the enemy's turn both kinds change sides, so in the text o stays the mover's and x
        // the opponent's. The p figures do not follow ally and are handed over one by one below.
        ally.player = each.side;
        foe.player = 1 - each.side;
        Lay({".xxxp", "", ".xxo", "", ".xp"});
        for (const Cell plain : {Cell{4, 0}, Cell{2, 4}}) data.panel.putFigure[plain]->player = each.side;
        data.currentPlayer = each.side;
        data.Mover().hand = {std::nullopt, ally};

        BattleAI ai(data);
        // Slots 0 and 2 are empty and must add no placement; the choice comes from slot 1.
        for (const int slot : {0, 1, 2}) ai.MakePutList(slot);
        const BattleAI::AIScore choice = ai.Choose().value();
        EXPECT_EQ(choice.cell, each.cell);
        EXPECT_EQ(choice.score, each.score);
        EXPECT_EQ(choice.figureIdx, 1);
    }
}

TEST_F(BattleAITest, APlacementThatItsOwnSpellHasSpoiltIsNotPlayed) {
    Learn(Effect::MakePanel, Target::Panel, objectId);
    Lay({".xxo", "", ".xo"});
    BattleAI ai(data);
    // The placements are gathered here, before the spells land. Choose checks them against the
    // board as it is then, so {0, 0} with two captures gives way to {0, 2} with one.
    ai.MakePutList(0);
    Cast(Cell{0, 0});
    EXPECT_EQ(ai.Choose().value().cell, (Cell{0, 2}));

    Cast(Cell{0, 2});
    EXPECT_FALSE(ai.Choose());
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("AI sel = 0")));
}

TEST_F(BattleAITest, ASpellIsCastOnlyWithAValidAim) {
    using enum SpellMaster::AIDefineEnum;
    // Yuuri takes the cell where o captures x, and Furi a vacant cell without a capture. The
    // turncoat and crumble spells find an aim here only in the corner {0, 0}. For a conversion
    // Cell{} merely says to cast, as it comes back even for a board with no figures.
    const struct {
        Effect effect;
        Target target;
        int id;
        SpellMaster::AIDefineEnum where;
        const char* row;
        std::optional<Cell> aim;
    } cases[] = {
        {Effect::MakePanel, Target::Panel, 1, Yuuri, "ox..", Cell{2, 0}},
        {Effect::MakePanel, Target::Panel, 1, Furi, "ox..", Cell{3, 0}},
        {Effect::MakePanel, Target::Panel, 1, Furi, "ox.#$*", {}},
        {Effect::MakePanel, Target::Panel, 1, None, "ox..", {}},
        {Effect::Extra, Target::MyEnemyStage, turncoat, None, "xo", Cell{}},
        {Effect::Extra, Target::MyEnemyStage, turncoat, None, ".xo", {}},
        {Effect::Extra, Target::PanelSpace, crumble, None, ".xo", Cell{}},
        {Effect::Extra, Target::PanelSpace, crumble, None, "#xo.", {}},
        {Effect::Extra, Target::PanelSpace, crumble, None, "xo.", {}},
        {Effect::Extra, Target::CreatePanel, pave, None, "#xo", {}},
        {Effect::AttrAtk, Target::MyEnemyStage, 1, None, ".xo", {}},
        {Effect::ChangeFigure, Target::MyEnemyStage, 1, None, ".xo", Cell{}},
        {Effect::ChangeFigure, Target::MyEnemyStage, 1, None, ".C", Cell{}},
        {Effect::ChangeFigure, Target::MyEnemyStage, 1, None, "..", Cell{}},
        {Effect::Param, Target::MyEnemySlot, 1, None, "xo", {}},
    };
    for (const auto& each : cases) {
        Learn(each.effect, each.target, objectId, each.id).AIdefine = each.where;
        LayStrip(each.row);
        EXPECT_EQ(BattleAI(data).CheckSpell(0), each.aim) << &each - cases;
    }
    player().spellCast[0] = true;
    EXPECT_FALSE(BattleAI(data).CheckSpell(0)) << "a figure casts once a turn";
}

TEST_F(BattleAITest, OnlyTheEnemyPaysWithHitPointsAndItKeepsATenth) {
    Learn(Effect::Param, Target::Panel).consumType = Pays::HP;
    Lay({});
    EXPECT_FALSE(BattleAI(data).CheckMP(ally));
    data.currentPlayer = Side::Enemy;
    // The cost is 10, so 20 would leave just 10 and is refused, while 21 leaves 11 and is enough.
    for (const int hp : {20, 21}) {
        enemy().hp = hp;
        EXPECT_EQ(BattleAI(data).CheckMP(foe), hp == 21);
    }
}

}  // namespace
}  // namespace Ombrisel2
