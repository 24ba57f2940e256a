/*
 * Keeps one battle side's numbers, deck and hand consistent while effects change them. Initialize
 * comes first, because the maxima it sets bound the later changes to hit points, magic points and
 * combo. Strengths and rates are worked out on request from a figure plus this side's hendou entry
 * for its figureId, so a new modifier counts at once and copies of a figure share it.
 */
#include "battle/model/GamePlayerParam.h"

#include "data/global/GlobalData.h"

namespace Ombrisel2 {
namespace {

// Only the ids go in, so the figure's level and enhance play no part in the rates read from it.
TroopFigureData AsTroopFigure(const GameFigureParam& figure) {
    return TroopFigureData(figure.figureId, figure.equipId);
}

}  // namespace

Modifiers& Modifiers::operator+=(const Modifiers& other) {
    std::ranges::transform(*this, other, begin(), std::plus());
    return *this;
}

void GamePlayerParam::Initialize(const CharacterData& character, int stageShape) {
    hpMax = character.TotalHP();
    hp = std::clamp(character.hp, 0, hpMax);
    mpMax = std::max(character.TotalMP(), 0);
    mp = std::clamp(character.DefaultMP(), 0, mpMax);
    const int panels = StageShapeMaster::GetStagePanelCount(stageShape);
    const int rate = StageShapeMaster::GetStageComboRate(stageShape);
    // Integer steps from left to right, each dropping its fraction: 36 panels, rate 10 and
    // charaGauge 150 give 1296 / 10 = 129, then 19350 / 100 = 193. A rate of 0 would divide by
    // zero, so it yields 0.
    comboMax = rate == 0 ? 0 : panels * panels / rate * character.GetCharacterMaster()->charaGauge / 100;
}

// The floor of 1 means that a falling maximum alone cannot kill: 40 of 50 with -60 becomes 1 of 1.
// A rising maximum does not heal.
void GamePlayerParam::AddMaxHP(int amount) {
    hpMax = std::max(hpMax + amount, 1);
    hp = std::min(hp, hpMax);
}

void GamePlayerParam::AddMaxMP(int amount) {
    mpMax = std::max(mpMax + amount, 0);
    mp = std::min(mp, mpMax);
}

// Three captures add 9. What exceeds comboMax is lost, and the gauge empties even when there is no
// characterFigure to bring.
bool GamePlayerParam::AddCombo(int count) {
    combo += count * count;
    if (combo < comboMax) return false;
    combo = 0;
    return hasCharacterFigure();
}

std::optional<GameFigureParam> GamePlayerParam::PopFigure() {
    if (deck.empty()) return std::nullopt;
    const GameFigureParam top = deck.back();
    deck.pop_back();
    return top;
}

GameFigureParam GamePlayerParam::TakeFromHand(int slot) {
    // Whoever takes the place next has not cast yet.
    spellCast.at(slot) = false;
    // The slot must hold a figure, since the old value is dereferenced unchecked.
    return *std::exchange(hand.at(slot), std::nullopt);
}

bool GamePlayerParam::HoldsCharacterFigure() const {
    return std::ranges::any_of(hand, [](const auto& figure) { return figure && figure->characterFigure; });
}

// The copy kept in characterFigure is left alone.
void GamePlayerParam::SetFigureLevel(int figureId, int level) {
    for (GameFigureParam& figure : deck) {
        if (figure.figureId == figureId) figure.level = level;
    }
    for (auto& figure : hand) {
        if (figure && figure->figureId == figureId) figure->level = level;
    }
}

ElementCounts GamePlayerParam::CountElements() const {
    ElementCounts counts{};
    const auto count = [&](const GameFigureParam& figure) {
        for (const FigureElement element : allElements) counts[element] += figure.HasElement(element);
    };
    std::ranges::for_each(deck, count);
    for (const auto& figure : hand) {
        if (figure) count(*figure);
    }
    return counts;
}

// Uses find, so asking about a figure without modifiers adds no entry to the map.
int GamePlayerParam::GetHendouValue(int figureId, HendouType type) const {
    const auto found = hendou.find(figureId);
    return found == hendou.end() ? 0 : found->second[type];
}

// An element that the figure lacks stays 0 whatever its modifier: strength 30 with 5 gives 35, but
// no element with 5 gives 0.
int GamePlayerParam::GetAttrParam(const GameFigureParam& figure, FigureElement element) const {
    if (!figure.HasElement(element)) return 0;
    return figure.BaseStrength(element) + GetHendouValue(figure.figureId, EquipMaster::HendouOf(element));
}

int GamePlayerParam::GetHitRate(const GameFigureParam& figure) const {
    return AsTroopFigure(figure).GetFigureHit() + GetHendouValue(figure.figureId, HendouType::HitRate);
}

int GamePlayerParam::GetGuardRate(const GameFigureParam& figure) const {
    return AsTroopFigure(figure).GetFigureGuard() + GetHendouValue(figure.figureId, HendouType::GuardRate);
}

int GamePlayerParam::GetCriticalRate(const GameFigureParam& figure) const {
    return AsTroopFigure(figure).GetFigureCritical() +
           GetHendouValue(figure.figureId, HendouType::CriticalRate);
}

// The modifier goes into the success formula instead of being added afterwards.
int GamePlayerParam::GetSpellRate(const GameFigureParam& figure) const {
    return static_cast<int>(figure.GetSpellMaster()->GetSuccessRate(
        figure.level, figure.GetEquipMaster(), figure.enhance,
        GetHendouValue(figure.figureId, HendouType::SpellSuccessRate)));
}

bool GamePlayerParam::SpellMPCheck(const GameFigureParam& figure) const {
    const SpellMaster* spell = figure.GetSpellMaster();
    if (!spell) return false;
    const int cost = spell->GetUseMP(figure.level);
    // Magic points may be spent to the last, while hit points must leave at least 1: a cost of 20
    // needs 20 mp or 21 hp.
    return spell->consumType == SpellMaster::ConsumeType::MP ? mp >= cost : hp > cost;
}

}  // namespace Ombrisel2
