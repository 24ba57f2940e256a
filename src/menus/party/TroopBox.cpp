/*
 * Shows a character beside the sums of one troop, with warnings where the troop breaks a limit.
 * The troop is passed separately from the character, so one that is still being edited can be
 * shown. FaceOf and OutOf give other party widgets the same face names and the same count format.
 */
#include "menus/party/TroopBox.h"

#include "data/global/GlobalData.h"
#include "engine/layout/Binder.h"

namespace Ombrisel2 {

namespace {

/// Plus the element.
constexpr int elementCountTexts = 913;

}  // namespace

void TroopBox::Show(const CharacterData& character, const TroopData& troop, HitPoints hitPoints) {
    charaFace->SetImage(FaceOf(character));
    charaName->SetText(character.GetCharacterMaster()->GetName());
    charaRank->SetText(OutOf(character.rank, character.MaxRank()));
    bonusHp->SetText(fmt::format("+{}", character.bonusHp));
    bonusMp->SetText(fmt::format("+{}", character.bonusMp));

    // The totals are asked for by troop index, so the given troop is placed at index 0 of a copy.
    // The character passed in keeps its own troops.
    CharacterData leading = character;
    leading.SetTroop(0, troop);
    const int totalHp = leading.TotalHP(0);
    // With 120 hit points and a total of 100, Capped shows 100/100 and Current shows 120/100.
    troopHp->SetText(
        OutOf(hitPoints == HitPoints::Capped ? std::min(character.hp, totalHp) : character.hp, totalHp));
    troopMp->SetText(OutOf(leading.DefaultMP(0), leading.TotalMP(0)));
    troopCost->SetText(OutOf(troop.TotalCost(), character.cost));
    troopFigures->SetText(std::to_string(troop.FigureCountAll()));
    // Reaching the limit exactly is allowed: a cost of 30 out of 30 gives no warning, 31 does.
    costOver->SetActive(troop.TotalCost() > character.cost);
    figureOver->SetActive(!troop.IsValidFigureCount());

    const std::vector<ElementCount> counts = troop.SortAttributeCount();
    // There can be fewer counts than labels. The remaining labels are blanked, so nothing stays
    // from the troop shown before. The text id is the base plus the element's number, so element 3
    // uses 916.
    for (size_t i = 0; i < attributes.size(); ++i) {
        attributes[i]->SetText(
            i < counts.size()
                ? TextMaster::GetText(elementCountTexts + ToInt(counts[i].element), counts[i].units)
                : "");
    }
}

void TroopBox::Bind(Binder& binder) {
    BIND_FIELDS(binder, charaFace, charaName, charaRank, bonusHp, bonusMp);
    BIND_FIELDS(binder, troopHp, troopMp, troopCost, troopFigures, attributes, costOver, figureOver);
}

std::string FaceOf(const CharacterData& character) {
    return character.GetCharacterMaster()->spriteName + (character.IsDead() ? "_Dead" : "");
}

std::string OutOf(int value, int limit) {
    return fmt::format("{}/{}", value, limit);
}

}  // namespace Ombrisel2
