#include "battle/BattleRoot.h"

#include "battle/rules/BattleSetup.h"
#include "battle/view/BattlePlayer.h"
#include "engine/base/Random.h"
#include "engine/layout/Binder.h"
#include "engine/tween/ValueTween.h"

namespace Ombrisel2 {
namespace {

/// Half of a cell's diamond, and the place of the top cell.
constexpr Vec2 halfCell{22, 11};
constexpr float topCellY = 80;
constexpr float zPerRow = 5;
constexpr float dropSeconds = 0.5f;
/// The sphere that takes the taps of a figure, a chest or an object, about the centre of its cell.
constexpr float tapRadius = 15;
constexpr Vec2 tapCentre{0, 5};

/// How near the eye a press at a world point meets the tap sphere of a view that stands on a cell, the
/// smaller the nearer; none if it misses. The sphere reaches from 10 units below the cell's centre to 20
/// above it, and 15 to either side.
std::optional<float> TapDepth(const Node& view, Vec2 worldPoint) {
    if (!view.IsActiveInScene() || view.IsDoomed()) return std::nullopt;
    const float off = glm::distance(view.WorldTransform().Inverse() * worldPoint, tapCentre);
    // Also false for a view that is scaled to nothing.
    if (!(off <= tapRadius)) return std::nullopt;
    return view.position.z - std::sqrt(tapRadius * tapRadius - off * off);
}

}  // namespace

Vec3 BattleRoot::GetPanelPositionLocal(Cell cell) {
    const auto row = static_cast<float>(cell.x + cell.y);
    return {static_cast<float>(cell.x - cell.y) * halfCell.x, topCellY - row * halfCell.y, -zPerRow * row};
}

Vec2 BattleRoot::GetPanelPosition(Cell cell) {
    return Layer(Define::BattleLayer::Field)->WorldTransform() * Vec2(GetPanelPositionLocal(cell));
}

std::optional<Cell> BattleRoot::CellAt(Vec2 worldPoint) {
    const Vec2 local = Layer(Define::BattleLayer::Field)->WorldTransform().Inverse() * worldPoint;
    const float across = local.x / halfCell.x;
    const float down = (topCellY - local.y) / halfCell.y;
    const Cell cell{static_cast<int>(std::lround((down + across) / 2)),
                    static_cast<int>(std::lround((down - across) / 2))};
    return cell.IsInside() ? std::optional(cell) : std::nullopt;
}

std::optional<Cell> BattleRoot::NearestTap(Vec2 worldPoint, const std::function<const Node*(Cell)>& viewOf) {
    std::optional<Cell> nearest;
    float nearestDepth = 0;
    for (const Cell cell : cellsByRow) {
        const Node* view = viewOf(cell);
        const std::optional<float> depth = view ? TapDepth(*view, worldPoint) : std::nullopt;
        if (depth && (!nearest || *depth < nearestDepth)) {
            nearest = cell;
            nearestDepth = *depth;
        }
    }
    return nearest;
}

void BattleRoot::Stand(Node* node, Cell cell, float zOffset) {
    node->position = GetPanelPositionLocal(cell) + Vec3(0, 0, zOffset);
}

void BattleRoot::DropIn(Node* node, float height) {
    DropIn(node, height, Random::Range(0.0f, dropSeconds));
}

void BattleRoot::DropIn(Node* node, float height, float delay) {
    const Timing timing{.time = dropSeconds, .delay = delay, .ease = Ease::OutCubic};
    ValueTween::MoveFrom(node, node->position + Vec3(0, height, 0), timing);
    node->alpha = 0;
    ValueTween::ValueTo(node, 0, 1, timing, [node](float alpha) { node->alpha = alpha; });
}

void BattleRoot::Bind(Binder& binder) {
    BIND_FIELDS(binder, battlePlayer);
}

void BattleRoot::Awake() {
    GameBehaviour::Awake();
    gameData = BattleSetup::FromSave(LiveSave());
}

}  // namespace Ombrisel2
