/*
 * Places the leader's figure on the board and builds the figures of the guards. The piece is
 * either a child of the map's root, positioned in board coordinates, or a child of a panel's
 * anchor node, positioned relative to that anchor; SetParent switches between the two. Anchor
 * picks the side by the run's isCharaDirectionLeft, and both placements go through it, so they
 * agree on where the piece stands.
 */
#include "questboard/board/SugorokuChara.h"

#include "engine/layout/Templates.h"
#include "questboard/board/SugorokuMap.h"
#include "questboard/board/SugorokuSystem.h"

namespace Ombrisel2 {
namespace {

constexpr char pieceTemplate[] = "Prefabs/Sugoroku/Piece";
constexpr char guardTemplate[] = "Prefabs/Sugoroku/Guard";
/// Just in front of the panels of its row, and of all else on its anchor.
constexpr float rowLead = 0.1f;
constexpr Vec3 onAnchor{0, 0, -1};

}  // namespace

SugorokuChara::SugorokuChara(int charaId, const SugorokuMap& map)
    : mainChara(CreateFigure(Masters().characterMaster.Get(charaId).figureId, Foundation::White, map.Root())),
      map(map) {
    // A leader without a figure has been logged, and walks unseen.
    if (!mainChara) mainChara = Instantiate(pieceTemplate, map.Root());
}

Node* SugorokuChara::CreateFigure(int figureId, Foundation foundation, Node* parent) {
    if (!Masters().figureMaster.Find(figureId)) {
        Log::Error("[Not found figureMaster] {}", figureId);
        return nullptr;
    }
    Node* figure = Instantiate(foundation == Foundation::Black ? guardTemplate : pieceTemplate, parent);
    auto& picture = figure->RequireInChildren<FigurePicture>();
    picture.Show(figureId);
    picture.SetFoundation(foundation);
    return figure;
}

Node* SugorokuChara::Anchor(MapCell cell) const {
    const Node* panel = map.PanelObject(cell);
    if (!panel) return nullptr;
    return panel->Find(SugorokuSystem::Run().isCharaDirectionLeft ? "PlayerPosLeft" : "PlayerPosRight");
}

Vec3 SugorokuChara::GetPosition(int x, int y) const {
    const Node* anchor = Anchor({x, y});
    const Vec2 place = map.PanelPosition({x, y}) + (anchor ? anchor->position : Vec3(0));
    // Only x and y come from the panel and its anchor; the depth follows the row alone. Row 2 lies
    // at -10, so the piece stands at -10.1, and the cell's offsetZ has no effect.
    return {place, SugorokuMap::GetMapPositionZ(y) - rowLead};
}

void SugorokuChara::StartPosition() {
    const auto [x, y] = SugorokuSystem::PlayerCell();
    SetPosition(x, y);
}

void SugorokuChara::SetParent(int x, int y, bool reset) {
    Node* anchor = reset ? nullptr : Anchor({x, y});
    mainChara->SetParent(anchor ? anchor : map.Root());
    // The position must be set again after the parent changes, since the same numbers mean another
    // place under another parent.
    SetPosition(anchor ? onAnchor : GetPosition(x, y));
}

void SugorokuChara::Play(std::string_view animation) {
    mainChara->RequireInChildren<FigurePicture>().Play(animation);
}

bool SugorokuChara::Jump() {
    auto& anim = mainChara->Require<SpriteAnim>();
    if (anim.IsPlaying()) return false;
    anim.Play("FigureJump");
    return true;
}

}  // namespace Ombrisel2
