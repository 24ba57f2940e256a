/*
 * Builds the board's panels from the map grid and the level's rows, and answers lookups about its
 * cells. MakePanel stores a cell's row and drawn panel first; then, unless the cell is still to
 * stay hidden, it creates the panel node, sets its ground and animation from the saved marks, and
 * adds a guard if one is due. The lookups read these cells through At, so they find nothing until
 * MakeMap or MakePanel has filled them. The player's cell itself lives in the save, and centring
 * moves the root node the opposite way.
 */
#include "questboard/board/SugorokuMap.h"

#include "core/view/ViewDisp.h"
#include "engine/anim/SpriteAnim.h"
#include "engine/layout/Templates.h"
#include "engine/tween/ValueTween.h"
#include "questboard/board/QuestMainJob.h"
#include "questboard/board/SugorokuSystem.h"

namespace Ombrisel2 {

using namespace SugorokuSystem;

namespace {

constexpr float columnWidth = 66;
constexpr float rowHeight = 33;
constexpr float rowDepth = 5;
constexpr Vec3 appearFrom{0, -200, 0};
constexpr Timing appearTiming{.time = 0.5f, .ease = Ease::OutQuart};
constexpr PlayOptions atLastFrame{.times = 1, .startFrame = 99999};
constexpr char groundPart[] = "SugorokuPanel_Instance01:Id";

/// The path of a panel's, a cover's or a ground's template; a missing one is logged.
std::optional<std::string> FindPicture(const std::string& name) {
    std::string path = spriteAnimFolder + name;
    if (Templates::Exists(path)) return path;
    Log::Error("{}が見つかりませんでした", name);
    return std::nullopt;
}

Node* MakePicture(const std::string& name, Node* parent, Vec3 position) {
    const std::optional<std::string> path = FindPicture(name);
    Node* picture = path ? Instantiate(*path, parent) : nullptr;
    if (picture) picture->position = position;
    return picture;
}

}  // namespace

SugorokuMap* SugorokuMap::instance() {
    QuestMainJob* quest = QuestMainJob::instance();
    return quest ? quest->sugorokuMap() : nullptr;
}

SugorokuMap::SugorokuMap(Node* root, const QuestMapMaster& grid, const ParamLoader<SugorokuMaster>& rows)
    : root(root),
      grid(grid),
      rows(rows),
      cells(QuestMapMaster::MapWidth * QuestMapMaster::MapHeight),
      isFlip(QuestMaster::IsCurrentQuestFlip()) {}

void SugorokuMap::MakeMap() {
    for (int y = 0; y < QuestMapMaster::MapHeight; ++y) {
        for (int x = 0; x < QuestMapMaster::MapWidth; ++x) MakePanel(x, y, false);
    }
}

Node* SugorokuMap::MakePanel(int x, int y, bool dispInvisible) {
    const SugorokuMaster* row = FindRow({x, y});
    if (!row) return nullptr;

    const int index = QuestMapMaster::IndexOf(x, y);
    // The draw is keyed by the cell's index, not by the order in which cells are built.
    const auto draw = [index](int min, int max) { return SugorokuData::RandomRange(index, min, max); };
    Cell& cell = cells[index];
    cell.row = row;
    cell.panel = &Masters().sugorokuPanelMaster.Get(row->GetPanelID(draw));
    // Row and panel are already stored, so an undiscovered cell still answers lookups about its
    // rules though it has no node.
    if (!dispInvisible && IsUndiscovered({x, y})) return nullptr;

    cell.object = MakePicture(cell.panel->panelIcon, root, PanelPosition({x, y}));
    if (!cell.object) return nullptr;
    cell.object->AddComponent<ViewDisp>();
    if (!cell.panel->converParts.empty()) {
        MakePicture(cell.panel->converParts, cell.object, {0, 0, cell.panel->coverPartsOffsetZ});
    }
    // Both steps need cell.object: the first finds its SpriteAnim through the stored node, the
    // second hangs the guard under it.
    ShowGroundAndState({x, y});
    cell.guard = MakeGuard({x, y});
    return cell.object;
}

const SugorokuMaster* SugorokuMap::FindRow(MapCell cell) const {
    const QuestMapMaster::MapInfo& info = grid.GetMapData(cell.x, cell.y);
    if (info.IsNone()) return nullptr;

    const int level = Run().questLevel;
    const SugorokuMaster* row = General::FindRowOfCell(rows, info, level);
    // A grid cell whose id has no row is logged and then treated like an empty one: MakePanel
    // returns null and stores nothing.
    if (!row) Log::Error("Not found panelID {} X={} Y={}", info.StageData(level), cell.x, cell.y);
    return row;
}

void SugorokuMap::ShowGroundAndState(MapCell cell) const {
    SpriteAnim* anim = PanelAnim(cell);
    if (!anim) return;
    const int theme = grid.GetMapData(cell.x, cell.y).BGType();
    if (const auto ground = FindPicture(fmt::format("SugorokuPanel_Instance{:02}", theme))) {
        anim->SetInstance(groundPart, *ground);
    }

    // What a rebuild replays has been heard already.
    anim->onUserData = [](SpriteAnim&, const std::string&) {};
    const bool hasStop = anim->Has(PanelClip::stop);
    // The kept getTreasure mark comes first and holds the panel at the end of Stop, whatever the
    // run's marks say. Next, playStop plays Stop once, or goes to its end if the enemy has been
    // killed; then comes playAfterMove. A clip that the template lacks is passed over, down to
    // Idle.
    if (hasStop && IsKeptBit(cell, PanelBit::getTreasure)) {
        anim->Play(PanelClip::stop, atLastFrame);
    } else if (hasStop && IsRunBit(cell, PanelBit::playStop)) {
        anim->Play(PanelClip::stop,
                   IsRunBit(cell, PanelBit::enemyKill) ? atLastFrame : PlayOptions{.times = 1});
    } else if (anim->Has(PanelClip::afterMove) && IsRunBit(cell, PanelBit::playAfterMove)) {
        anim->Play(PanelClip::afterMove, atLastFrame);
    } else {
        anim->Play(PanelClip::idle);
    }
}

Node* SugorokuMap::MakeGuard(MapCell place) const {
    const Cell& cell = At(place);
    // An Enemy panel is guarded anew in each run, a CheckPoint only until its kept checkPoint mark
    // is set. The run's enemyKill mark removes either guard.
    const bool isGuarded =
        cell.panel->effect == PanelEffect::Enemy ||
        (cell.panel->effect == PanelEffect::CheckPoint && !IsKeptBit(place, PanelBit::checkPoint));
    if (!isGuarded || IsRunBit(place, PanelBit::enemyKill)) return nullptr;

    const int enemyId = cell.row->GetEnemyID(place.x, place.y);
    const EnemyMaster* enemy = Masters().enemyMaster.Find(enemyId);
    if (!enemy) {
        Log::Error("ER : Enemy {} x {} y {}", enemyId, place.x, place.y);
        return nullptr;
    }
    // A template without EnemyPos still gets its guard, placed under the panel node itself.
    Node* anchor = cell.object->Find("EnemyPos");
    const int figureId = Masters().characterMaster.Get(enemy->charaId).figureId;
    Node* guard =
        SugorokuChara::CreateFigure(figureId, Foundation::Black, anchor ? anchor : cell.object.get());
    if (guard) guard->scale.x = isFlip ? -1 : 1;
    return guard;
}

Node* SugorokuMap::AppearPanel(int x, int y) {
    Node* panel = MakePanel(x, y, true);
    // MakePanel has already set the final position, so the tween starts 200 below it and ends
    // there. No openInvisible mark is set here, unlike in Discover.
    if (panel) ValueTween::MoveFrom(panel, panel->position + appearFrom, appearTiming);
    return panel;
}

bool SugorokuMap::IsUndiscovered(MapCell cell) const {
    return grid.GetMapData(cell.x, cell.y).invisible && !IsRunBit(cell, PanelBit::openInvisible);
}

void SugorokuMap::Discover(MapCell cell) {
    // Keeps a second panel from being built over a cell that has already been found.
    if (!IsUndiscovered(cell)) return;
    SetRunBit(cell, PanelBit::openInvisible);
    MakePanel(cell.x, cell.y, true);
}

void SugorokuMap::SetStartPosition() {
    const std::optional<MapCell> start = grid.FindStart(0);
    if (!start) return;
    // The cell must be saved before centring, which reads it back through PlayerCell.
    SetPlayerCell(*start);
    SetPlayerPositionCenter();
}

void SugorokuMap::SetPlayerPositionCenter() {
    SetCenter(PanelPosition(PlayerCell()));
}

Vec3 SugorokuMap::GetMapPosition(int x, int y) {
    // Cell (3, 2) lies at (198, -66, -10): rows go down the screen, and each lower row is 5
    // further to the front, so it covers the one above.
    return {columnWidth * x, -rowHeight * y, -rowDepth * y};
}

Vec3 SugorokuMap::PanelPosition(MapCell cell) const {
    const QuestMapMaster::MapInfo& info = grid.GetMapData(cell.x, cell.y);
    return GetMapPosition(cell.x, cell.y) + Vec3(0, info.offsetY, info.offsetZ);
}

SpriteAnim* SugorokuMap::PanelAnim(MapCell cell) const {
    const Node* panel = PanelObject(cell);
    return panel ? panel->GetComponent<SpriteAnim>() : nullptr;
}

const SugorokuMaster* SugorokuMap::GetCurrentSugorokuMaster() const {
    return At(PlayerCell()).row;
}

const SugorokuPanelMaster* SugorokuMap::GetCurrentPanelMaster() const {
    return At(PlayerCell()).panel;
}

const PanelThemeMaster& SugorokuMap::GetCurrentPanelThemeMaster() const {
    const auto [x, y] = PlayerCell();
    return Masters().panelThemeMaster.Get(grid.GetMapData(x, y).BGType());
}

std::optional<MapCell> SugorokuMap::FindPanelXY(std::string_view panelId) const {
    return FindPanelXY([panelId](const std::string& id) { return id == panelId; });
}

std::optional<MapCell> SugorokuMap::FindPanelXY(const std::function<bool(const std::string&)>& test) const {
    for (int x = 0; x < QuestMapMaster::MapWidth; ++x) {
        for (int y = 0; y < QuestMapMaster::MapHeight; ++y) {
            // A hidden cell can be found too, since its row is stored even without a node.
            const SugorokuMaster* row = GetSugorokuMaster(x, y);
            if (row && test(row->panelId)) return MapCell{x, y};
        }
    }
    return std::nullopt;
}

const SugorokuMap::Cell& SugorokuMap::At(MapCell cell) const {
    // One shared empty Cell stands for everything off the grid, so lookups there give null instead
    // of reading past the vector.
    static const Cell outside;
    return QuestMapMaster::IsInside(cell.x, cell.y) ? cells[QuestMapMaster::IndexOf(cell.x, cell.y)]
                                                    : outside;
}

}  // namespace Ombrisel2
