/*
 * Tells where a spell can be aimed, rolls for it and carries it out. Targets and HandTargets list
 * what may be chosen, Resolve makes the rolls and changes the board, and the Cast it returns
 * carries the points and cost on to Settle. The spell's effect picks the path: an area attack
 * rolls for each figure it reaches, a conversion rolls for a limited number of them, and an aimed
 * spell acts on one cell. Resolve does not compare the aim with Targets, so the caller has to pass
 * a cell that came from there.
 */
#include "battle/rules/BattleSpell.h"

#include "battle/rules/EffectiveRandom.h"
#include "core/util/ExMethod.h"

namespace Ombrisel2::BattleSpell {
namespace {

using Effect = SpellMaster::MagicEffectType;
using Extra = SpellMaster::ExtraMagicID;
using Target = SpellMaster::TargetType;

constexpr Cell diagonals[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

bool IsExtra(const SpellMaster& spell, Extra id) {
    return spell.magicEffect == Effect::Extra && spell.ID == ToInt(id);
}

bool Reaches(const SpellMaster& spell, const GameFigureParam& figure) {
    // What this number means hangs on the effect: an element, a figure type or an equipment
    // category. A conversion does not compare it here, and so reaches every figure.
    const int wanted = spell.magicArg[0];
    switch (spell.magicEffect) {
        case Effect::AttrAtk:
            return figure.GetFigureMaster().GetElementIdx(static_cast<FigureElement>(wanted)).has_value();
        case Effect::FigureTypeAtk: return figure.GetFigureMaster().type == wanted;
        case Effect::EquipCategoryAtk:
            return figure.GetEquipMaster() && figure.GetEquipMaster()->categoryID == wanted;
        default: return true;
    }
}

bool CanAimAt(const GameData& data, const GameFigureParam& caster, Cell cell) {
    const GamePanel& board = data.panel;
    switch (caster.GetSpellMaster()->target) {
        case Target::Panel: {
            const bool mayReplace =
                board.panelObject[cell] &&
                (data.FightsAs(caster.player, Fighter::ReplacesObjects) || RaisesObject(data, caster, cell));
            // A panel with an object but no figure is open to a side that replaces objects, or to
            // one that would raise this very object.
            return board.IsVacant(cell) || (mayReplace && board.map[cell] && !board.putFigure[cell]);
        }
        case Target::PanelSpace: return board.IsVacant(cell);
        case Target::MyEnemyStage: return board.putFigure[cell].has_value();
        case Target::CreatePanel:
            // A panel at one of the gap's corners is what counts; a neighbour along an edge does
            // not.
            return !board.map[cell] &&
                   std::ranges::any_of(diagonals, [&](Cell way) { return board.HasPanel(cell.Step(way)); });
        default: return false;
    }
}

/// Carries out an aimed spell that has succeeded, and gives whether it raised an object's level.
bool CastAt(GameData& data, const GameFigureParam& caster, Cell cell) {
    const SpellMaster& spell = *caster.GetSpellMaster();
    GamePanel& board = data.panel;
    // Asked before the board changes, since the answer and the raised level both come from the
    // object about to be overwritten. An object at level 2 goes to 3 whatever the caster's level;
    // when nothing is raised, a caster at level 5 makes an object at level 5.
    const bool raises = RaisesObject(data, caster, cell);
    if (spell.magicEffect == Effect::MakePanel) {
        const int level = raises ? board.panelObject[cell]->level + 1 : caster.level;
        board.panelObject[cell] = GamePanelObject::Make(spell.magicArg[0], level);
        return raises;
    }
    if (IsExtra(spell, Extra::Exchange) && board.putFigure[cell]) {
        board.putFigure[cell]->player = board.putFigure[cell]->enemyPlayer();
    } else if (IsExtra(spell, Extra::DestroyPanel) && board.IsVacant(cell)) {
        board.map[cell] = false;
    } else if (IsExtra(spell, Extra::CreatePanel)) {
        board.map[cell] = true;
    }
    return false;
}

/// The figure keeps its side and level, and loses its equipment.
void Convert(GamePanel& board, const SpellMaster& spell, Cell cell) {
    board.putFigure[cell]->figureId = spell.magicArg[0];
    board.putFigure[cell]->equipId = 0;
}

}  // namespace

bool IsAreaAttack(const SpellMaster& spell) {
    return spell.magicEffect == Effect::AttrAtk || spell.magicEffect == Effect::FigureTypeAtk ||
           spell.magicEffect == Effect::EquipCategoryAtk;
}

bool IsArea(const SpellMaster& spell) {
    return IsAreaAttack(spell) || spell.magicEffect == Effect::ChangeFigure;
}

bool AimsAtHand(const SpellMaster& spell) {
    // An area spell finds its own targets, so its target field is not consulted.
    return !IsArea(spell) && spell.target == Target::MyEnemySlot;
}

bool CanUseMagic(const GamePanel& board, const SpellMaster& spell) {
    return !IsExtra(spell, Extra::CreatePanel) || board.GetPanelCount() < Cell::count;
}

std::vector<Cell> Targets(const GameData& data, const GameFigureParam& caster) {
    const SpellMaster& spell = *caster.GetSpellMaster();
    return CellsWhere([&](Cell cell) {
        const auto& figure = data.panel.putFigure[cell];
        return IsArea(spell) ? figure && Reaches(spell, *figure) : CanAimAt(data, caster, cell);
    });
}

std::vector<HandSlot> HandTargets(const GameData& data, const GameFigureParam& caster) {
    std::vector<HandSlot> slots;
    if (!AimsAtHand(*caster.GetSpellMaster())) return slots;
    for (int player = 0; player < Side::Count; ++player) {
        for (int index = 0; index < GamePlayerParam::StockCharacter; ++index) {
            if (data.playerParam[player].hand[index]) slots.push_back({player, index});
        }
    }
    return slots;
}

bool RaisesObject(const GameData& data, const GameFigureParam& caster, Cell cell) {
    const auto& object = data.panel.panelObject[cell];
    // The same argument is the id that CastAt makes, so raising needs an object of the spell's own
    // kind.
    return data.FightsAs(caster.player, Fighter::RaisesObjects) && object &&
           object->battleObjectId == caster.GetSpellMaster()->magicArg[0];
}

int DamagePerTarget(const GameFigureParam& caster) {
    const auto [base, perLevel] = caster.GetSpellMaster()->magicArg2;
    // Level 1 deals the base alone; with a base of 10 and 5 per level, level 3 deals 10 + 5 * 2 =
    // 20. Both amounts are cut to whole numbers before the product.
    return static_cast<int>(base) + static_cast<int>(perLevel) * (caster.level - 1);
}

AttackPoint Cost(const GameFigureParam& caster) {
    const SpellMaster& spell = *caster.GetSpellMaster();
    const int cost = spell.GetUseMP(caster.level);
    return spell.consumType == SpellMaster::ConsumeType::MP ? AttackPoint{.Mana = -cost}
                                                            : AttackPoint{.Heal = -cost};
}

std::optional<AttackPoint> Preview(const GameData& data, const GameFigureParam& caster) {
    const SpellMaster& spell = *caster.GetSpellMaster();
    if (spell.magicEffect == Effect::ChangeFigure) return std::nullopt;
    AttackPoint points;
    if (IsAreaAttack(spell)) {
        points.Damage = DamagePerTarget(caster) * static_cast<int>(Targets(data, caster).size());
        // Applied before the cost is added, so that the counter works on the harm alone, as in
        // Resolve.
        points.CalcCounter(data.Opponent().counterAttack);
    }
    return points += Cost(caster);
}

std::vector<Cell> ConversionTargets(const GameData& data, const GameFigureParam& caster) {
    const SpellMaster& spell = *caster.GetSpellMaster();
    const int newType = Masters().figureMaster.Get(spell.magicArg[0]).type;
    std::vector<Cell> cells = Targets(data, caster);
    std::erase_if(cells, [&](Cell cell) { return data.panel.putFigure[cell]->IsCharacterFigure(); });
    // Figures already of the new type move to the front, where the erase below cuts. Of five cells
    // with two such figures, a limit of 4 drops one of those two and keeps the rest.
    std::ranges::stable_partition(
        cells, [&](Cell cell) { return data.panel.putFigure[cell]->GetFigureMaster().type == newType; });
    // The clamp keeps the erase within the list when the limit is above its size or below 0.
    const auto most =
        std::clamp<ptrdiff_t>(spell.GetSpellEffectParam(caster.level - 1), 0, std::ssize(cells));
    cells.erase(cells.begin(), cells.end() - most);
    return ExMethod::Shuffle(cells);
}

bool Cast::ShowsMiss() const {
    return !success && caster.GetSpellMaster()->magicEffect == Effect::MakePanel;
}

Cast Resolve(GameData& data, int slot, Aim aim) {
    GamePlayerParam& side = data.Mover();
    const GameFigureParam caster = *side.hand.at(slot);
    const SpellMaster& spell = *caster.GetSpellMaster();
    const int rate = side.GetSpellRate(caster);
    // Set before the rolls and whatever they give, so a failed cast is marked too.
    side.spellCast.at(slot) = true;

    Cast cast{caster, aim, EffectiveRandom::Rand(rate)};
    if (IsAreaAttack(spell)) {
        // Overrides the roll above, so the cost below is charged even if all the targets are
        // missed.
        cast.success = true;
        for (const Cell cell : Targets(data, caster))
            cast.trials.push_back({cell, EffectiveRandom::Rand(rate)});
        const auto hits = std::ranges::count_if(cast.trials, &Trial::hit);
        cast.points.Damage = DamagePerTarget(caster) * static_cast<int>(hits);
        cast.counterHit = cast.points.CalcCounter(data.Opponent().counterAttack);
    } else if (spell.magicEffect == Effect::ChangeFigure) {
        // Each figure rolls for itself, whatever the cast's own roll.
        for (const Cell cell : ConversionTargets(data, caster)) {
            const Trial& trial = cast.trials.emplace_back(cell, EffectiveRandom::Rand(rate));
            // The list was complete before the first conversion, so changing a figure here cannot
            // alter which ones are tried.
            if (trial.hit) Convert(data.panel, spell, cell);
        }
    } else if (const Cell* cell = std::get_if<Cell>(&aim); cell && cast.success) {
        cast.raised = CastAt(data, caster, *cell);
    }
    if (cast.success) cast.cost = Cost(caster);
    return cast;
}

void Settle(GameData& data, const Cast& cast) {
    CalcResult(data, cast.points);
    // Goes by the caster's side rather than by whose turn it is, so the payer stays the same
    // however late this is called. The cost is negative, so adding it takes points away.
    GamePlayerParam& side = data.playerParam[cast.caster.player];
    side.AddHP(cast.cost.Heal);
    side.AddMP(cast.cost.Mana);
}

}  // namespace Ombrisel2::BattleSpell
