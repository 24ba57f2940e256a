/*
 * Fills the small widgets of the quest detail pane from master data: a level's button, a piece of
 * equipment, an item and a figure. Each Initialize takes a ready State or looks its row up by id,
 * then writes straight into labels, sprites and nodes and keeps nothing for later. Bind has to run
 * first, since it fills the handles that Initialize writes through. Equipment also depends on what
 * the player owns, and a figure on the level it is given at.
 */
#include "questboard/detail/QuestDetailWidgets.h"

#include "data/global/GlobalData.h"
#include "engine/layout/Binder.h"
#include "questboard/ScreenTexts.h"

namespace Ombrisel2 {
namespace {

/// The text of an element's name is this plus the element.
constexpr int elementNameText = 700;
constexpr int grantsSpellText = 1077;

}  // namespace

void QuestDetailButtonJob::Initialize(const State& state) {
    level->SetText(std::to_string(state.level));
    // Written only for a level that has a crown; otherwise the label keeps the text it already
    // had.
    if (state.hasCrown) crown->SetText(state.isCleared ? "iStarOn" : "iStarOff");
    // Locked wins over new: a level that is both gets no new mark.
    newIcon->SetActive(state.isNew && !state.isLocked);
    locked->SetActive(state.isLocked);
    unlocked->SetActive(!state.isLocked);
}

void QuestDetailButtonJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, level, crown, newIcon, locked, unlocked);
}

void QuestDetailChildIconJob::Initialize(int equipId, bool isDone) {
    const EquipMaster& equip = Masters().equipMaster.Get(equipId);
    const EquipData* owned = equip.GetEquipData();
    // Equipment without data counts as enhance 0 with cap 0, even while a copy is still to be
    // found. Owned at enhance 2 with MaxEnhance() 4 and isDone false, it shows 2 against 5, or
    // against maxEquipEnhance if that is lower.
    const int enhance = owned ? owned->Enhance() : 0;
    // The copy that is still to be found will raise the cap.
    const int cap = owned ? std::min(owned->MaxEnhance() + (isDone ? 0 : 1), Define::maxEquipEnhance) : 0;
    const SpellMaster* spell = equip.GetSpellMaster();

    equipPic->SetImage(equip.iconSprite);
    equipRarity->SetImage(equip.GetRaritySpriteName());
    equipName->SetText(equip.GetNameText());
    equipEnhance->SetText(FractionText(enhance, cap));
    equipParam->SetText(equip.GetHendouString(enhance));
    // A granted spell takes the place of the other text; GetTokkouString is asked only when there
    // is no spell.
    equipSP->SetText(spell ? TextMaster::GetText(grantsSpellText, spell->GetName())
                           : equip.GetTokkouString(enhance));
    doneIcon->SetActive(isDone);
}

void QuestDetailChildIconJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, equipPic, equipRarity, equipName, equipParam, equipSP, equipEnhance, doneIcon);
}

void QuestDetailChildItemDetailJob::Initialize(int itemId, bool isGet) {
    const ItemMaster& item = Masters().itemMaster.Get(itemId);
    itemPic->SetImage(item.iconSprite);
    itemName->SetText(item.GetNameText());
    itemDescription->SetText(item.GetDescriptionText());
    getIcon->SetActive(isGet);
}

void QuestDetailChildItemDetailJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, itemPic, itemName, itemDescription, getIcon);
}

void QuestDetailChildFigureDetailJob::Initialize(int figureId, int level) {
    using Param = FigureMaster::Param;
    const FigureMaster& figure = Masters().figureMaster.Get(figureId);
    picture->Show(figureId);
    figureName->SetText(figure.GetName());
    figureLevel->SetText(std::to_string(level));
    // A character figure shows 1, whatever its LimitCount holds.
    limit->SetText(std::to_string(figure.IsCharacterFigure() ? 1 : figure.parameter[Param::LimitCount]));
    hp->SetText(std::to_string(figure.HP(level)));
    mp->SetText(std::to_string(figure.MP(level)));
    cost->SetText(std::to_string(figure.Cost(level)));
    guard->SetText(PercentText(figure.parameter[Param::GuardRate]));
    hit->SetText(PercentText(figure.parameter[Param::HitRate]));
    critical->SetText(PercentText(figure.parameter[Param::CriticalRate]));
    ShowElements(figure, level);

    const SpellMaster* firstSpell = figure.GetSpell(0);
    // Without a first spell the node is turned off and ShowSpell is skipped, so the spell labels
    // are not written.
    spell->SetActive(firstSpell != nullptr);
    if (firstSpell) ShowSpell(*firstSpell, level);
}

void QuestDetailChildFigureDetailJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, picture, figureName, figureLevel, limit, hp, mp, cost, guard, hit, critical,
                elements);
    BIND_FIELDS(binder, spell, spellName, spellCost, spellSuccessRate, spellDescription);
}

// Drops the empty slots before filling the grid, so cells have no gaps: slots None, A, B give two
// cells, with A at index 0. The callback holds `present` by reference, so it is valid only while
// this method runs.
void QuestDetailChildFigureDetailJob::ShowElements(const FigureMaster& figure, int level) {
    std::vector<FigureMaster::Element> present;
    for (int i = 0; i < figure.GetElementCount(); ++i) {
        if (figure.element[i].ID != FigureElement::None) present.push_back(figure.GetElement(i, level));
    }
    elements->Fill(static_cast<int>(present.size()), [&](Node* cell, int index) {
        const auto [element, value] = present[index];
        cell->RequireInChildren<Sprite>().SetImage(ElementSprite(element));
        // The text id follows from the element's number: an element of value 3 takes text 703.
        cell->RequireInChildren<Label>().SetText(
            fmt::format("{} {}", TextMaster::GetText(elementNameText + ToInt(element)), value));
    });
}

void QuestDetailChildFigureDetailJob::ShowSpell(const SpellMaster& master, int level) {
    // An empty text also means that there is no cost to show, and the cost label is then cleared.
    const std::string consumes = master.GetConsumeTypeText();
    spellName->SetText(master.GetName());
    // The spell's base cost at any level: the pane describes the spell, where a battle prices a cast.
    spellCost->SetText(consumes.empty() ? "" : fmt::format("i{} {}", consumes, master.mp));
    // Rounded to the nearest whole number before the cast, which alone would cut 87.6 down to 87
    // instead of showing 88.
    spellSuccessRate->SetText(
        PercentText(static_cast<int>(std::lrint(master.GetSuccessRate(level, nullptr, 0)))));
    spellDescription->SetText(master.GetDescriptionText(level));
}

}  // namespace Ombrisel2
