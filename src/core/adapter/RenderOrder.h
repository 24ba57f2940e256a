#pragma once

#include "engine/scene/Node.h"

namespace Ombrisel2 {

/// Draws its node in front of the interface beside it.
class RenderFrontThanUI : public Component {
public:
    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    int rQueue = 4000;
};

/// Draws its node, a panel or a picture alike, at a depth counted from that of the parent of `rootObject`,
/// which is its own node unless a descendant is named.
class RenderQAdjuster : public Component {
public:
    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    Handle<Node> rootObject;
    int offset = 0;
};
using RenderQAdjuster_Panel = RenderQAdjuster;
using RenderQAdjuster_Mesh = RenderQAdjuster;

}  // namespace Ombrisel2
