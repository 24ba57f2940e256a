/*
 * Lays markers over the cells around the piece and takes them away again. CreatePanel chooses the
 * cells and their brightness, Mark places each marker and adds the state of a seal, and the list
 * in map lets ClearPanel find them all.
 */
#include "questboard/board/DispAlreadyMap.h"

#include "core/screen/CreatePrefab.h"
#include "engine/ui/Label.h"
#include "questboard/board/Route.h"
#include "questboard/board/SugorokuMap.h"
#include "questboard/board/SugorokuSystem.h"

namespace Ombrisel2 {
namespace {

// Cells to each side of the piece, so the square is 5 + 1 + 5 = 11 cells wide.
constexpr int reach = 5;
constexpr Vec3 lift{0, 4, 0};
constexpr int sealShutText = 889;
constexpr int sealOpenText = 890;

}  // namespace

void DispAlreadyMap::CreatePanel() {
    // Without this, a second call would lay new markers over the old.
    ClearPanel();
    const QuestData& kept = QuestDataList::GetCurrentData();
    const MapCell piece = SugorokuSystem::PlayerCell();
    for (int y = piece.y - reach; y <= piece.y + reach; ++y) {
        for (int x = piece.x - reach; x <= piece.x + reach; ++x) {
            const SugorokuPanelMaster* panel = SugorokuMap::instance()->GetPanelMaster(x, y);
            if (kept.GetPanelInfo(x, y)) {
                Mark({x, y}, "PanelPathPlain_Bright");
            } else if (panel && panel->effect != PanelEffect::NoMove) {
                Mark({x, y}, "PanelPathPlain_Dark");
            }
        }
    }
}

void DispAlreadyMap::Mark(MapCell cell, std::string_view key) {
    const SugorokuMap& board = *SugorokuMap::instance();
    // On the panel itself, where there is one, so that whoever stands there is drawn over the marker.
    Node* panel = board.PanelObject(cell);
    Node* marker = map.emplace_back(CreatePrefab::CreateObject(key, panel ? panel : board.Root()));
    marker->position = panel ? lift : board.PanelPosition(cell) + lift;
    // No value means no seal and so no text, whereas 0 means a seal that is open.
    if (const std::optional<int> clears = Route::SealClearsLeft(board, cell)) {
        marker->RequireInChildren<Label>().SetText(*clears > 0 ? TextMaster::GetText(sealShutText, *clears)
                                                               : TextMaster::GetText(sealOpenText));
    }
}

void DispAlreadyMap::ClearPanel() {
    // The list is emptied before the nodes go, so clearing again, on disable and then on destroy,
    // finds nothing left.
    for (Node* marker : std::exchange(map, {})) Destroy(marker);
}

}  // namespace Ombrisel2
