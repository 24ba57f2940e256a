/*
 * Browses all pieces of a category, owned or not, with their quest and the figures that have a
 * slot for them. Start draws the category given to Initialize; the arrows go through StepCategory
 * to CreateEquipIcon, which rebuilds the tabs, the carousel and the figure grid. Focus changes
 * only refresh the details, reusing the pieces and wearers gathered by that rebuild. Leaving
 * stores a quest and chapter in statics for the caller to act on.
 */
#include "menus/equip/EquipListJob.h"

#include <algorithm>

#include "core/input/ClickAction.h"
#include "data/global/GlobalData.h"
#include "engine/layout/Binder.h"
#include "menus/equip/ChangeEquipIconJob.h"
#include "shell/bar/TopMenuJob.h"

namespace Ombrisel2 {
namespace {

constexpr char unknown[] = "？？？？？？？？";
/// The name of a category is this text plus its id.
constexpr int textBeforeCategories = 650;
constexpr int questsToAChapter = 100;

bool IsQuestKnown(const EquipMaster& piece) {
    return LiveSave().questInfoList.Find(piece.unlockQuestId) != nullptr;
}

// Either owning the piece or knowing its quest is enough to reveal it, so an owned piece is shown
// in full even if its quest is still hidden.
bool IsUnseen(const EquipMaster& piece) {
    return !piece.GetEquipData() && !IsQuestKnown(piece);
}

/// The owned ones first.
std::vector<const EquipMaster*> PiecesOf(int categoryID) {
    auto pieces =
        Masters().equipMaster.FindAll([&](const EquipMaster& row) { return row.categoryID == categoryID; });
    // The partition is stable, so within the owned and the unowned group the master order is kept.
    std::ranges::stable_partition(pieces,
                                  [](const EquipMaster* row) { return row->GetEquipData() != nullptr; });
    return pieces;
}

// The spell's name is only a fallback for a piece whose own effect text is empty; with neither,
// the result is empty.
std::string SpecialEffect(const EquipMaster& piece, int enhance) {
    std::string effect = piece.GetTokkouString(enhance);
    const SpellMaster* spell = piece.GetSpellMaster();
    return effect.empty() && spell ? spell->GetName() : effect;
}

}  // namespace

void EquipListJob::Initialize(int categoryID, int index) {
    TopMenuJob::DispMenu(false);
    currentDispEquipCategory = categoryID;
    defaultDispIndex = index;
}

void EquipListJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, carousel, equipCategoryRoot, figureIconGrid, leftButton, rightButton, questButton,
                detail, noWearers, questIcon, categoryName, questName, equipName, equipParam, equipSP);
    READ_FIELDS(binder, unseenColor, cappedFigureColor);
    binder.Read(otherCategoryAlpha, "otherCategoryAlpha", Bounds::share);
}

Routine EquipListJob::Start() {
    JumpQuestID = 0;
    back.Set("Ombrisel2.Menu.EquipListJob", [this] { return Leave(0); });
    SetClick(questButton, [this] { Leave(pieces.at(carousel->Index())->unlockQuestId); });
    SetClick(leftButton, [this] { StepCategory(-1); });
    SetClick(rightButton, [this] { StepCategory(1); });
    carousel->onFocus = [this](int index) { DispEquipDetail(index); };
    CreateEquipIcon(currentDispEquipCategory);
    return {};
}

void EquipListJob::OnDestroy() {
    GameBehaviour::OnDestroy();
    TopMenuJob::DispMenu(true);
}

void EquipListJob::StepCategory(int step) {
    constexpr int count = EquipMaster::MaxCategoryID;
    // Ids count from 1, so the sum is done from 0 and shifted back. Adding count keeps the left
    // side from going negative, as % would keep the sign: from 1, a step of -1 gives count - 1,
    // which becomes the last category; from the last, a step of 1 gives 1.
    CreateEquipIcon((currentDispEquipCategory - 1 + step + count) % count + 1);
}

void EquipListJob::CreateEquipIcon(int categoryID) {
    // The static copy outlives this screen, so that the catalogue can be reopened at the same
    // category.
    CurrentDispEquipCategory = currentDispEquipCategory = categoryID;
    categoryName->SetText(TextMaster::GetText(textBeforeCategories + categoryID));
    equipCategoryRoot->Fill(EquipMaster::MaxCategoryID, [&](Node* tab, int i) {
        tab->Require<Sprite>().SetImage(fmt::format("Icon_Equip{:02}", i + 1));
        tab->alpha = i + 1 == categoryID ? 1 : otherCategoryAlpha;
    });

    // Replaced before the carousel is filled, because the cells and the detail view index into it.
    pieces = PiecesOf(categoryID);
    const int count = static_cast<int>(pieces.size());
    const auto fill = [this](Node* cell, int i) { FillEntry(cell, *pieces[i]); };
    // The starting index can come from a longer category; one past the end falls back to the first
    // piece.
    carousel->Fill(count, fill, defaultDispIndex < count ? defaultDispIndex : 0);

    // Must come before DispEquipDetail, which draws on the pictures collected here.
    DispEquipperFigure(categoryID);
    detail->SetActive(count > 0);
    // An empty category has no piece to describe, and pieces.at would throw.
    if (count > 0) DispEquipDetail(carousel->Index());
}

// An owned piece goes through the form that clears its new mark, so merely listing it here counts
// as having seen it.
void EquipListJob::FillEntry(Node* cell, const EquipMaster& piece) const {
    auto& icon = cell->RequireInChildren<ChangeEquipIconJob>();
    if (EquipData* owned = piece.GetEquipData()) {
        icon.Initialize(*owned);
    } else {
        icon.Initialize(piece);
    }
    if (IsUnseen(piece)) cell->Require("contentPic").Require<Sprite>().color = unseenColor;
}

void EquipListJob::DispEquipperFigure(int categoryID) {
    wearers.clear();
    for (const UnlockFigureLevelData& figure : LiveSave().unlockFigureData.unlockFigures) {
        if (const std::optional<int> slot = figure.GetEquipCategoryIndex(categoryID)) {
            wearers.push_back({.figureId = figure.figureId, .cap = figure.GetEquipRarity(*slot)});
        }
    }
    // Sorted before the grid is filled, so that cell i and wearer i belong together and the
    // figures appear in order of id.
    std::ranges::sort(wearers, {}, &Wearer::figureId);
    figureIconGrid->Fill(static_cast<int>(wearers.size()), [this](Node* cell, int i) {
        wearers[i].picture = &cell->RequireInChildren<FigurePicture>();
    });
    noWearers->SetActive(wearers.empty());
}

void EquipListJob::DispEquipDetail(int index) {
    CurrentEquipIndex = index;
    const EquipMaster& piece = *pieces.at(index);
    DispUnlockQuest(piece);
    DispDescription(piece);
    for (const Wearer& wearer : wearers) {
        wearer.picture->Show(wearer.figureId, piece.ID);
        // The default colour is set as well, to undo the tint left by the piece shown before. A
        // cap of 2 tints the figure for a piece of rarity 3, but not for one of rarity 2.
        const Color tint = wearer.cap < piece.rarity ? cappedFigureColor : Color();
        for (Widget* part : wearer.picture->node()->GetComponentsInChildren<Widget>()) part->color = tint;
    }
}

void EquipListJob::DispUnlockQuest(const EquipMaster& piece) {
    const QuestMaster* quest =
        IsQuestKnown(piece) ? Masters().questMaster.Find(piece.unlockQuestId) : nullptr;
    questIcon->SetImage(quest ? quest->iconName : "");
    questName->SetText(quest ? quest->GetName() : unknown);
    // The jump is offered only for a known quest, and not while sugorokuData.isPlay is set.
    questButton->SetActive(quest && !LiveSave().sugorokuData.isPlay);
}

void EquipListJob::DispDescription(const EquipMaster& piece) {
    if (IsUnseen(piece)) {
        equipName->SetText(fmt::format("iEquip{:02}{}", piece.categoryID, unknown));
        equipParam->SetText(unknown);
        equipSP->SetText("");
        return;
    }
    const EquipData* owned = piece.GetEquipData();
    // A piece that is known but not owned is described as unenhanced.
    const int enhance = owned ? owned->Enhance() : 0;
    equipName->SetText(piece.GetNameText(enhance));
    equipParam->SetText(piece.GetHendouString(enhance));
    equipSP->SetText(SpecialEffect(piece, enhance));
}

bool EquipListJob::Leave(int questId) {
    if (!IsOwner()) return false;
    JumpQuestID = questId;
    // Quest 305 gives 305 / 100 + 1 = chapter 4. Zero is kept apart, as the formula would turn "no
    // quest" into chapter 1.
    JumpChapterID = questId == 0 ? 0 : questId / questsToAChapter + 1;
    StartRoutine(Close());
    return true;
}

}  // namespace Ombrisel2
