#pragma once

#include "data/master/QuestMapMaster.h"
#include "engine/scene/Node.h"
#include "shell/widget/FigurePicture.h"

namespace Ombrisel2 {

class SugorokuMap;

/// The leader's piece on the board.
class SugorokuChara {
public:
    SugorokuChara(int charaId, const SugorokuMap& map);

    /// A figure at the board's scale: a piece, or on a black foundation a guard. Null for an unknown figure.
    static Node* CreateFigure(int figureId, Foundation foundation, Node* parent);

    /// Where the piece stands on a cell, in board coordinates.
    Vec3 GetPosition(int x, int y) const;
    /// These three are for a piece that hangs under the board's root.
    void SetPosition(Vec3 position) { mainChara->position = position; }
    void SetPosition(int x, int y) { SetPosition(GetPosition(x, y)); }
    void StartPosition();
    /// Stands the piece on a panel, whose animations then carry it; with `reset`, hangs it under the root.
    void SetParent(int x, int y, bool reset);

    void SetFlip(bool on) { mainChara->scale.x = on ? -1 : 1; }
    bool IsFlip() const { return mainChara->WorldTransform().x.x < 0; }

    /// Plays one of the figure's own animations.
    void Play(std::string_view animation);
    /// Makes the whole piece hop, and tells whether it did: it does not while it is in the air.
    bool Jump();

    Handle<Node> mainChara;

private:
    Node* Anchor(MapCell cell) const;

    const SugorokuMap& map;
};

}  // namespace Ombrisel2
