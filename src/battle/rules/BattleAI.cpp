/*
 * Picks the computer's spell and placement by scoring the cells where the hand's figures can go.
 * MakePutList gathers scores, CheckSpell decides on a cast in between, and Choose takes an entry
 * from the list. The scores are snapshots while data is a live reference, so Choose tests its pick
 * against the present board before giving it.
 */
#include "battle/rules/BattleAI.h"

#include "battle/rules/BattlePanelReverse.h"
#include "battle/rules/BattleSpell.h"
#include "battle/rules/EffectiveRandom.h"
#include "core/util/ExMethod.h"
#include "core/util/Find.h"
#include "engine/base/Log.h"

namespace Ombrisel2 {
namespace {

bool Captures(const GameData& data, Cell cell, const GameFigureParam& figure) {
    return BattlePanelReverse::DetectPut(data, cell, figure).NumReverse() > 0;
}

/// A helpful object goes where the caster could stand, and a harmful one where it could not.
std::optional<Cell> AimObject(const GameData& data, const GameFigureParam& caster) {
    const SpellMaster::AIDefineEnum where = caster.GetSpellMaster()->AIdefine;
    if (where == SpellMaster::AIDefineEnum::None) return std::nullopt;
    // The caster must capture at least one figure from the cell for Yuuri, and none for the other
    // aims.
    const std::vector<Cell> cells = CellsWhere([&](Cell cell) {
        return data.panel.IsVacant(cell) &&
               Captures(data, cell, caster) == (where == SpellMaster::AIDefineEnum::Yuuri);
    });
    // Without a fitting cell the spell is not cast at all.
    if (cells.empty()) return std::nullopt;
    const Cell aim = ExMethod::RandomChoise(cells);
    Log::Info("Magic X = {}, Y = {}", aim.x, aim.y);
    return aim;
}

}  // namespace

// Appends without clearing, so scoring a slot twice doubles its entries. Three captures with two
// attribute bits score 6.
void BattleAI::MakePutList(int slot) {
    const auto& figure = data.Mover().hand[slot];
    if (!figure) return;
    for (const BattlePanelReverse::PutMap& put : BattlePanelReverse::DetectPutAll(data, *figure)) {
        scoreList.push_back({ExMethod::BitCount(put.Attribute()) * put.NumReverse(), slot, put.cell});
    }
}

// No value means no cast, while a default Cell may merely mean that no aim is needed. The random
// draw comes after the fixed conditions, so a figure that cannot cast uses none.
std::optional<Cell> BattleAI::CheckSpell(int slot) const {
    const auto& figure = data.Mover().hand[slot];
    if (!figure || data.Mover().HasCastSpell(slot) || !CheckMP(*figure)) return std::nullopt;
    if (!EffectiveRandom::RandNormal(
            figure->GetFigureMaster().GetAIParam(FigureMaster::AIParamEnum::SpellRate)))
        return std::nullopt;

    // CheckMP has already turned away figures without a spell, so this pointer is not null.
    const SpellMaster& spell = *figure->GetSpellMaster();
    // It converts without looking, even where nothing would change.
    if (spell.magicEffect == SpellMaster::MagicEffectType::ChangeFigure) return Cell{};
    if (BattleSpell::IsAreaAttack(spell))
        return BattleSpell::Targets(data, *figure).empty() ? std::nullopt : std::optional(Cell{});
    if (spell.target == SpellMaster::TargetType::Panel) return AimObject(data, *figure);
    // It has no judgement for other aims, and knows only the top corner.
    const bool valid = spell.target != SpellMaster::TargetType::CreatePanel &&
                       Contains(BattleSpell::Targets(data, *figure), Cell{});
    return valid ? std::optional(Cell{}) : std::nullopt;
}

std::optional<BattleAI::AIScore> BattleAI::Choose() {
    const bool accurate =
        Random::Range(0, 100) < data.enemyMaster().aiType[EnemyMaster::AITypeEnum::Accuracy];
    // The player's side takes the best move whatever the draw said.
    const bool best = accurate || data.currentPlayer == Side::Player;
    std::optional<AIScore> choice = Pick(best);
    // Also covers an empty list, so a caller that scored nothing still gets a move if one exists.
    // Only the picked entry is tested, and its slot must still hold a figure.
    if (!choice || !Captures(data, choice->cell, *data.Mover().hand[choice->figureIdx])) {
        ScoreHand();
        choice = Pick(best);
    }
    if (choice) {
        // Logs a rank, not a position in scoreList, which is unsorted.
        Log::Info("AI SelIdx = {}", best ? 0 : scoreList.size() - 1);
    } else {
        Log::Error("AI sel = 0");
    }
    return choice;
}

bool BattleAI::CheckMP(const GameFigureParam& figure) const {
    const SpellMaster* spell = figure.GetSpellMaster();
    if (!spell) return false;
    const GamePlayerParam& side = data.Mover();
    const int cost = spell->GetUseMP(figure.level);
    if (spell->consumType != SpellMaster::ConsumeType::HP) return side.mp >= cost;
    // Strictly more must remain than the reserve: with hpMax 95 the tenth is 9, so a cost of 20
    // needs 30 hit points.
    return data.currentPlayer == Side::Enemy && cost + side.hpMax / 10 < side.hp;
}

// Works on its own list and draws no random number, so the same board and hand give the same
// answer.
std::optional<BattleAI::AIScore> BattleAI::BestMove(const GameData& data) {
    BattleAI ai(data);
    ai.ScoreHand();
    return ai.Pick(true);
}

void BattleAI::ScoreHand() {
    scoreList.clear();
    for (int slot = 0; slot < GamePlayerParam::StockCharacter; ++slot) MakePutList(slot);
}

std::optional<BattleAI::AIScore> BattleAI::Pick(bool best) const {
    // Taking the maximum or minimum of an empty range is undefined. Among equal scores the first
    // entry wins, which after ScoreHand favours the lower slot.
    if (scoreList.empty()) return std::nullopt;
    return best ? std::ranges::max(scoreList, {}, &AIScore::score)
                : std::ranges::min(scoreList, {}, &AIScore::score);
}

}  // namespace Ombrisel2
