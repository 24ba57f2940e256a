/*
 * Fills the reusable parts of the equipment screens: a slot's category button, the box describing
 * a piece, and the rows of enhancement goals. Each widget takes its handles in Bind and is then
 * refreshed by a call that overwrites its content. Parts bound as optional are tested before use,
 * which lets several templates share one class.
 */
#include "menus/equip/EquipWidgets.h"

#include "data/global/GlobalData.h"
#include "engine/input/Collider.h"
#include "engine/layout/Binder.h"

namespace Ombrisel2 {

namespace {

/// Plus the id of a piece's first goal.
constexpr int goalTexts = 1009;
constexpr int objectGoalText = 1041;
constexpr int grantsSpellText = 1077;
/// The id of a piece's second goal is that of a battle object.
constexpr int objectGoalIndex = 1;

}  // namespace

void FigureDetailEquipCategoryJob::Initialize(int category, int rarityVal, int rarityVal2, bool isNew) {
    // Undoes an earlier Lock, so a widget can be reused for a slot that has since been opened.
    SetUnlocked(true);
    if (icon) icon->SetImage(fmt::format("EquipCategoryIcon{:02}", category));
    if (rarity) rarity->SetImage(fmt::format("Icon_Rare{}", rarityVal));
    if (rarity2) rarity2->SetImage(fmt::format("Icon_Rare{}", rarityVal2));
    if (newIcon) newIcon->SetActive(isNew);
    // Counts the owned pieces of the category at the time of this call; it does not follow later
    // changes.
    if (amount) amount->SetText(fmt::format("x{}", LiveSave().equipDataList.GetEquipCategoryCount(category)));
}

void FigureDetailEquipCategoryJob::Bind(Binder& binder) {
    binder.BindOptional(icon, "icon");
    binder.BindOptional(rarity, "rarity");
    binder.BindOptional(rarity2, "rarity2");
    binder.BindOptional(unlocked, "unlocked");
    binder.BindOptional(locked, "locked");
    binder.BindOptional(newIcon, "newIcon");
    binder.BindOptional(amount, "amount");
}

void FigureDetailEquipCategoryJob::SetUnlocked(bool isUnlocked) {
    if (unlocked) unlocked->SetActive(isUnlocked);
    if (locked) locked->SetActive(!isUnlocked);
    // Switching the collider off as well keeps a locked slot from taking input.
    if (auto* collider = node()->GetComponent<Collider>()) collider->SetEnabled(isUnlocked);
}

void EquipBox::Show(const EquipData* piece) {
    node()->SetActive(piece != nullptr);
    if (!piece) return;
    const EquipMaster& master = *piece->GetEquipMaster();
    equipPic->ShowWorn(piece);
    equipName->SetText(master.GetNameText(piece->Enhance()));
    equipParam->SetText(piece->GetHendouString());
    // The template decides whether spells are looked up at all; a piece without one falls back to
    // its special effect.
    const SpellMaster* spell = namesSpell ? master.GetSpellMaster() : nullptr;
    equipSP->SetText(spell ? TextMaster::GetText(grantsSpellText, spell->GetName())
                           : piece->GetTokkouString());
}

void EquipBox::Bind(Binder& binder) {
    // Read from the layout, so the same class can serve boxes that name the spell and boxes that
    // do not.
    READ_FIELDS(binder, namesSpell);
    BIND_FIELDS(binder, equipPic, equipName, equipParam, equipSP);
}

void EnhanceGoalRow::Fill(std::span<const Handle<EnhanceGoalRow>> rows, const EquipData& piece) {
    // All rows are hidden first, since Show turns on only those that are used and a previous piece
    // may have used more.
    for (const EnhanceGoalRow* row : rows) row->node()->SetActive(false);
    auto freeRow = rows.begin();
    for (int goal = 0; goal < Define::maxEquipParamNum; ++goal) {
        // Rows are used without gaps: if only goals 0 and 2 have an id, they land in rows 0 and 1.
        // The caller must supply at least as many rows as the piece has goals, as the iterator is
        // not checked against the end.
        if (piece.GetEquipMaster()->enhanceAchive[goal].ID > 0) (*freeRow++)->Show(piece, goal);
    }
}

void EnhanceGoalRow::Bind(Binder& binder) {
    BIND_FIELDS(binder, bar, progress);
    binder.BindOptional(goalName, "goalName");
    binder.BindOptional(goalIcon, "goalIcon");
}

void EnhanceGoalRow::Show(const EquipData& piece, int goalIndex) {
    const EquipMaster::EnhanceGoal& goal = piece.GetEquipMaster()->enhanceAchive[goalIndex];
    node()->SetActive(true);
    progress->SetText(fmt::format("{}/{}", piece.enhanceParam[goalIndex], goal.value));
    // A goal without a rate shows an empty bar.
    bar->SetValue(piece.GetEnhanceRate(goalIndex).value_or(0));

    // The id is looked up among battle objects only for the goal at index 1. For the others it
    // selects a text: id 3 gives 1009 + 3 = 1012.
    const BattleObjectMaster* object =
        goalIndex == objectGoalIndex ? &Masters().battleObjectMaster.Get(goal.ID) : nullptr;
    if (goalIcon) goalIcon->SetImage(object ? object->spriteName : "");
    // Summary rows stop here, before any name is composed.
    if (!goalName) return;
    goalName->SetText(object ? TextMaster::GetText(objectGoalText, object->GetName())
                             : TextMaster::GetText(goalTexts + goal.ID));
}

}  // namespace Ombrisel2
