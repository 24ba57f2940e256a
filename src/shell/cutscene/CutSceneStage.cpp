/*
 * Places a script's actors and pictures and changes them row by row. PrefabCreate files each actor
 * under the row's id and the other actor commands look it up through Actor, so the creating row
 * has to come first; for an unknown id they log a warning and do nothing. Pictures are kept in a
 * map of their own and made on first use.
 */
#include "shell/cutscene/CutSceneStage.h"

#include <glm/trigonometric.hpp>

#include "core/screen/TweenPlayer.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Templates.h"
#include "engine/tween/ValueTween.h"
#include "shell/widget/FigurePicture.h"

namespace Ombrisel2 {
namespace {

constexpr float zPerOffset = 0.001f;

/// "x:y:z:rest"
struct Placement {
    Vec3 position;
    std::string_view rest;
};

// "120:-40:0:Name" gives the position (120, -40, 0) and the rest "Name". The rest is a view into
// `text`, which must outlive it.
std::optional<Placement> ParsePlacement(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ':');
    if (parts.size() < 4) return std::nullopt;
    const std::optional<float> x = ParseFloat(parts[0]), y = ParseFloat(parts[1]), z = ParseFloat(parts[2]);
    if (!x || !y || !z) return std::nullopt;
    return Placement{{*x, *y, *z}, parts[3]};
}

/// Whoever stands lower on the stage is nearer.
void StandAt(Node* actor, float y) {
    // At y = -120 the depth is 120, and at y = 80 it is -80.
    actor->depth = -static_cast<int>(y);
}

}  // namespace

void CutSceneStage::PrefabCreate(CutSceneRow row) {
    const std::optional<Placement> placement = ParsePlacement(row.Text(0));
    if (!placement) return row.Reject("no place");
    Node* actor = Instantiate(spriteAnimFolder + std::string(placement->rest), vinetteParent);
    actor->name = placement->rest;
    actor->position = placement->position;
    StandAt(actor, placement->position.y);
    if (auto* figure = actor->GetComponent<SpriteAnim>(); figure && actor->Find("Figure")) {
        DispFoundation(*figure, Foundation::Gray);
    }
    prefabs[row.Text(1)] = actor;
}

void CutSceneStage::PrefabMove(CutSceneRow row) {
    const std::optional<Placement> placement = ParsePlacement(row.Text(1));
    const std::optional<float> time = placement ? ParseFloat(placement->rest) : std::nullopt;
    if (!time) return row.Reject("no destination");
    if (Node* actor = Actor(row)) {
        // The depth is that of the destination from the start, while the position takes its time
        // to get there.
        StandAt(actor, placement->position.y);
        ValueTween::MoveTo(actor, placement->position, {.time = *time, .ease = Ease::OutCubic});
    }
}

void CutSceneStage::PrefabAnim(CutSceneRow row) {
    const Node* actor = Actor(row);
    if (auto* root = actor ? actor->GetComponent<SpriteAnim>() : nullptr)
        StartRoutine(SequencialAnimation(root, row.Text(1)));
}

void CutSceneStage::SSFlip(CutSceneRow row) {
    if (Node* actor = Actor(row)) actor->scale = {row.Text(1) == "1" ? -1 : 1, 1};
}

void CutSceneStage::PrefabOffsetZ(CutSceneRow row, Node* piece) {
    Node* actor = Actor(row);
    if (!actor || !piece) return;
    // Depth orders siblings only, so the actor goes beside the piece, in a frame that stands where the stage
    // does: it keeps its place and size on screen, and its moves and turns are still the stage's.
    Node* board = piece->Parent();
    Node* frame = actor->Parent();
    // The first offset gives the actor a frame of its own. Later ones reuse it and move it only if
    // the piece has come under another parent.
    if (frame == vinetteParent.get()) {
        frame = board->AddChild("CutSceneFrame");
        actor->SetParent(frame);
        onBoard.emplace_back(frame);
    } else if (frame->Parent() != board) {
        frame->SetParent(board);
    }
    const Affine stage = board->WorldTransform().Inverse() * vinetteParent->WorldTransform();
    const float determinant = stage.x.x * stage.y.y - stage.x.y * stage.y.x;
    // An offset of 5 puts the frame at the piece's z plus 0.005.
    frame->position = Vec3(stage.origin, piece->position.z + row.Float(1) * zPerOffset);
    // A negative determinant means that the stage is mirrored, and the sign goes to x. The angle
    // is taken from the y axis, which that sign leaves alone. Axes (-2, 0) and (0, 2) give a
    // determinant of -4, a scale of (-2, 2) and an angle of 0.
    frame->scale = {std::copysign(glm::length(stage.x), determinant), glm::length(stage.y)};
    frame->angle = glm::degrees(std::atan2(-stage.y.x, stage.y.y));
}

void CutSceneStage::PrefabOpe(CutSceneRow row) {
    Handle<Node>& picture = opePrefabs[row.Text(1)];
    if (!picture) picture = Instantiate("Prefabs/" + row.Text(1), prefabParent);
    TweenPlayer::PlayReset(picture, row.Int(0));
}

void CutSceneStage::Bind(Binder& binder) {
    BIND_FIELDS(binder, vinetteParent, prefabParent);
}

void CutSceneStage::OnDestroy() {
    // What went onto the board leaves with the rest of the scene.
    for (Node* frame : onBoard) Destroy(frame);
}

Node* CutSceneStage::Actor(CutSceneRow row) const {
    const auto entry = prefabs.find(row.Text(0));
    if (entry != prefabs.end()) return entry->second;
    Log::Warning("見つからない objectID {}", row.Text(0));
    return nullptr;
}

// Sequences for actors of the same name take turns. "in:1:idle:0" plays "in" once to its end, then
// starts "idle" endlessly and finishes, so the next sequence need not wait for "idle".
Routine CutSceneStage::SequencialAnimation(Handle<SpriteAnim> root, std::string animId) {
    const std::string name = root->node()->name;
    while (isPlayingAnim.contains(name)) co_yield NextFrame;
    isPlayingAnim.insert(name);
    // These views point into `animId`, which the routine holds by value so that they stay valid
    // across frames.
    const std::vector<std::string_view> list = Split(animId, ':');
    for (size_t i = 0; i + 1 < list.size(); i += 2) {
        const bool once = ParseInt(list[i + 1]).value_or(0) != 0;
        // An animation that the figure lacks is not waited for.
        const bool exists = root->Has(list[i]);
        root->Play(list[i], {.times = once ? 1 : PlayOptions::endless});
        while (exists && once && root->IsPlaying()) co_yield NextFrame;
    }
    isPlayingAnim.erase(name);
}

}  // namespace Ombrisel2
