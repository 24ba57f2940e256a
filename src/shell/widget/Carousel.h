#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"

namespace Ombrisel2 {

/// A strip of equal cells that drags, flings, snaps and takes the wheel; the cell in its middle has the
/// focus, and a tap on another brings that there. Its descendant "cell" is the pattern of the cells.
class Carousel : public Component {
public:
    /// Told when the player has moved another cell into the middle.
    std::function<void(int index)> onFocus;

    /// Replaces the cells by `count` new ones, named "cell0", "cell1"..., and jumps to `index`.
    void Fill(int count, const std::function<void(Node* cell, int index)>& fill, int index = 0);
    /// Both clamp the index; only the glide tells `onFocus`.
    void JumpTo(int index);
    void GlideTo(int index);

    /// 0 when it is empty.
    int Index() const { return focus; }
    int Count() const { return static_cast<int>(cells.size()); }
    Node* Cell(int index) const { return cells.at(index); }

    void Bind(Binder& binder) override;
    void Awake() override;
    void Update() override;

private:
    int Clamp(int index) const { return std::max(std::min(index, Count() - 1), 0); }

    Handle<ScrollView> scrollView;
    Handle<Grid> content;
    Handle<Node> cell;
    Handle<Node> frame;
    std::vector<Handle<Node>> cells;
    int focus = 0;
};

}  // namespace Ombrisel2
