/*
 * Builds the map of the current quest once, in Awake: a header with the chest count, then an icon
 * for each cell that may be shown. The icons are copies of pattern nodes, picked by the panel's
 * effect and the progress kept for the quest. They all hang under panelParent, so the view is
 * moved by shifting that one node the opposite way. The board and its run must be there
 * beforehand, since the cells are read from them.
 */
#include "questboard/info/QuestMapJob.h"

#include "data/global/GlobalData.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Templates.h"
#include "questboard/board/SugorokuMap.h"
#include "questboard/board/SugorokuSystem.h"
#include "questboard/info/ChestProgress.h"

namespace Ombrisel2 {
namespace {

constexpr int chestCountText = 7905;
constexpr int chestPercentText = 7906;
constexpr int levelText = 7908;

const QuestMapMaster::MapInfo& MapDataOf(MapCell cell) {
    return SugorokuMap::instance()->questMapMaster().GetMapData(cell.x, cell.y);
}

}  // namespace

// A cell without an icon leaves the view as it is, so hidden cells cannot be centred on.
void QuestMapJob::SetCenter(int x, int y) {
    if (icons.contains(QuestMapMaster::IndexOf(x, y))) panelParent->position = Vec3(-PlaceOf({x, y}), 0);
}

void QuestMapJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, panelParent, panelCurrent, panelBoss, panelTreasure, panelTreasureNormal,
                panelBlocked);
    BIND_FIELDS(binder, panelBlocked2, panelStartPoint, panelNormal, panelLabel);
    BIND_FIELDS(binder, questNameLabel, questLevelLabel, remainingChestLabel, chestCompeteLabel);
    binder.Read(mapPlaceOffset, "mapPlaceOffset", Bounds::length);
    binder.Read(traveledPanelAlpha, "traveledPanelAlpha", Bounds::share);
}

void QuestMapJob::Awake() {
    GameBehaviour::Awake();
    const QuestData& kept = QuestDataList::GetCurrentData();
    ShowHeader(kept);
    CreateMap(kept);
}

void QuestMapJob::ShowHeader(const QuestData& kept) {
    const QuestMaster& quest = Masters().questMaster.Get(kept.questId);
    const ChestProgress chests = ChestProgress::Of(quest, kept.questLevel);
    questNameLabel->SetText(quest.GetName());
    questLevelLabel->SetText(TextMaster::GetText(levelText, kept.questLevel));
    remainingChestLabel->SetText(TextMaster::GetText(chestCountText, chests.taken, chests.total));
    chestCompeteLabel->SetText(TextMaster::GetText(chestPercentText, chests.Percent()));
}

void QuestMapJob::CreateMap(const QuestData& kept) {
    // Starting from the far ends lets the first icon set both corners. If there is no icon at all,
    // the sum below still gives about the middle of the grid.
    glm::ivec2 least(QuestMapMaster::MapWidth, QuestMapMaster::MapHeight), most(0);
    for (int index = 0; index < QuestMapMaster::MapWidth * QuestMapMaster::MapHeight; ++index) {
        const MapCell cell = QuestMapMaster::CellOf(index);
        if (const Node* pattern = IconOf(cell, kept)) {
            Node* icon = icons[index] = Place(pattern, cell);
            icon->name = fmt::format("({},{})", cell.x, cell.y);
            if (!kept.GetPanelInfo(cell.x, cell.y))
                icon->RequireInChildren<Sprite>().color.a = traveledPanelAlpha;
            least = glm::min(least, {cell.x, cell.y});
            most = glm::max(most, {cell.x, cell.y});
        }
        // A label does not depend on an icon: a cell may have either or both. Labels do not widen
        // the area that is centred.
        if (const auto& info = MapDataOf(cell); info.IsLabel())
            Place(panelLabel, cell)->RequireInChildren<Label>().SetText(info.LabelText());
    }
    // Whole-number division keeps this on a cell: columns 3 to 8 give 3 + 5 / 2 = 5.
    const glm::ivec2 middle = least + (most - least) / 2;
    panelParent->position = Vec3(-PlaceOf({middle.x, middle.y}), 0);
}

const Node* QuestMapJob::IconOf(MapCell cell, const QuestData& kept) const {
    const SugorokuPanelMaster* panel = SugorokuMap::instance()->GetPanelMaster(cell.x, cell.y);
    const SugorokuMaster* row = SugorokuMap::instance()->GetSugorokuMaster(cell.x, cell.y);
    if (!panel || !row) return nullptr;

    // Comes before the test for hidden cells, so the piece's place is shown even on a cell that
    // the map otherwise conceals.
    if (cell == SugorokuSystem::PlayerCell()) return panelCurrent;
    if (const auto& info = MapDataOf(cell); info.invisible || info.cursorHide) return nullptr;

    using enum SugorokuPanelMaster::EffectType;
    switch (panel->effect) {
        case CheckPoint: return panelStartPoint;
        case Goal: return panelBoss;
        // EventPass creates the panel info on arrival, so this tells whether the panel has been
        // reached, not what became of its chest.
        case Treasure: return kept.GetPanelInfo(cell.x, cell.y) ? panelTreasure : panelTreasureNormal;
        case Seal:
            if (row->openCondition <= 0) return panelNormal;
            // With an openCondition of 3, two clears show panelBlocked and the third changes it to
            // panelBlocked2.
            return kept.clearCount < row->openCondition ? panelBlocked : panelBlocked2;
        case NoMove: return nullptr;
        default: return panelNormal;
    }
}

Node* QuestMapJob::Place(const Node* pattern, MapCell cell) {
    Node* copy = InstantiateCopy(pattern, panelParent);
    copy->position = Vec3(PlaceOf(cell), 0);
    return copy;
}

Vec2 QuestMapJob::PlaceOf(MapCell cell) const {
    // Rows run downwards, hence the sign: with an offset of 100, cell (2, 3) lies at (200, -300).
    return Vec2(cell.x, -cell.y) * mapPlaceOffset;
}

}  // namespace Ombrisel2
