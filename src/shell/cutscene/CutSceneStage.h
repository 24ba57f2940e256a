#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/anim/SpriteAnim.h"
#include "engine/scene/Component.h"
#include "shell/cutscene/CutSceneRow.h"

namespace Ombrisel2 {

/// The actors and the pictures of a cut scene. Each command takes its row and waits for nothing.
class CutSceneStage : public Component {
public:
    void PrefabCreate(CutSceneRow row);
    void PrefabMove(CutSceneRow row);
    void PrefabAnim(CutSceneRow row);
    void SSFlip(CutSceneRow row);
    /// Stands the actor on the board beside `piece`, where it stays on the same place on screen, in front of
    /// the piece for a negative offset and behind it for a positive one. It stays there until the scene ends.
    void PrefabOffsetZ(CutSceneRow row, Node* piece);
    void PrefabOpe(CutSceneRow row);

    void Bind(Binder& binder) override;
    void OnDestroy() override;

private:
    /// The actor that the row's first parameter names; an unknown one is logged.
    Node* Actor(CutSceneRow row) const;
    Routine SequencialAnimation(Handle<SpriteAnim> root, std::string animId);

    Handle<Node> vinetteParent, prefabParent;
    std::map<std::string, Handle<Node>> prefabs;
    std::map<std::string, Handle<Node>> opePrefabs;
    /// The frames in which actors stand on the board, outside the scene's window.
    std::vector<Handle<Node>> onBoard;
    /// The names of the actors whose sequence of animations is running.
    std::set<std::string> isPlayingAnim;
};

}  // namespace Ombrisel2
