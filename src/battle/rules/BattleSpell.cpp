#include "battle/rules/BattleSpell.h"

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
            return board.IsVacant(cell) || (mayReplace && board.map[cell] && !board.putFigure[cell]);
        }
        case Target::PanelSpace: return board.IsVacant(cell);
        case Target::MyEnemyStage: return board.putFigure[cell].has_value();
        case Target::CreatePanel:
            return !board.map[cell] &&
                   std::ranges::any_of(diagonals, [&](Cell way) { return board.HasPanel(cell.Step(way)); });
        default: return false;
    }
}

}  // namespace

bool IsAreaAttack(const SpellMaster& spell) {
    return spell.magicEffect == Effect::AttrAtk || spell.magicEffect == Effect::FigureTypeAtk ||
           spell.magicEffect == Effect::EquipCategoryAtk;
}

bool IsArea(const SpellMaster& spell) {
    return IsAreaAttack(spell) || spell.magicEffect == Effect::ChangeFigure;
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

bool AffectsAnyone(const GameData& data, const GameFigureParam& caster) {
    return std::ranges::any_of(Targets(data, caster), [&](Cell cell) {
        return IsAreaAttack(*caster.GetSpellMaster()) || !data.panel.putFigure[cell]->IsCharacterFigure();
    });
}

bool RaisesObject(const GameData& data, const GameFigureParam& caster, Cell cell) {
    const auto& object = data.panel.panelObject[cell];
    return data.FightsAs(caster.player, Fighter::RaisesObjects) && object &&
           object->battleObjectId == caster.GetSpellMaster()->magicArg[0];
}

int DamagePerTarget(const GameFigureParam& caster) {
    const auto [base, perLevel] = caster.GetSpellMaster()->magicArg2;
    return static_cast<int>(base) + static_cast<int>(perLevel) * (caster.level - 1);
}

AttackPoint Cost(const GameFigureParam& caster) {
    const SpellMaster& spell = *caster.GetSpellMaster();
    const int cost = spell.GetUseMP(caster.level);
    return spell.consumType == SpellMaster::ConsumeType::MP ? AttackPoint{.Mana = -cost}
                                                            : AttackPoint{.Heal = -cost};
}

void Pay(GameData& data, const GameFigureParam& caster) {
    const AttackPoint cost = Cost(caster);
    data.playerParam[caster.player].AddHP(cost.Heal);
    data.playerParam[caster.player].AddMP(cost.Mana);
}

void CastAt(GameData& data, const GameFigureParam& caster, Cell cell) {
    const SpellMaster& spell = *caster.GetSpellMaster();
    GamePanel& board = data.panel;
    if (spell.magicEffect == Effect::MakePanel) {
        const int level =
            RaisesObject(data, caster, cell) ? board.panelObject[cell]->level + 1 : caster.level;
        board.panelObject[cell] = GamePanelObject::Make(spell.magicArg[0], level);
    } else if (IsExtra(spell, Extra::Exchange) && board.putFigure[cell]) {
        board.putFigure[cell]->player = board.putFigure[cell]->enemyPlayer();
    } else if (IsExtra(spell, Extra::DestroyPanel) && board.IsVacant(cell)) {
        board.map[cell] = false;
    } else if (IsExtra(spell, Extra::CreatePanel)) {
        board.map[cell] = true;
    }
}

std::vector<Cell> ConversionTargets(const GameData& data, const GameFigureParam& caster) {
    const SpellMaster& spell = *caster.GetSpellMaster();
    const int newType = Masters().figureMaster.Get(spell.magicArg[0]).type;
    std::vector<Cell> cells = Targets(data, caster);
    std::erase_if(cells, [&](Cell cell) { return data.panel.putFigure[cell]->IsCharacterFigure(); });
    std::ranges::stable_partition(
        cells, [&](Cell cell) { return data.panel.putFigure[cell]->GetFigureMaster().type == newType; });
    const auto most =
        std::clamp<ptrdiff_t>(spell.GetSpellEffectParam(caster.level - 1), 0, std::ssize(cells));
    cells.erase(cells.begin(), cells.end() - most);
    return ExMethod::Shuffle(cells);
}

void Convert(GamePanel& board, const SpellMaster& spell, Cell cell) {
    board.putFigure[cell]->figureId = spell.magicArg[0];
    board.putFigure[cell]->equipId = 0;
}

}  // namespace Ombrisel2::BattleSpell
