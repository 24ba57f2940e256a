#pragma once

#include "core/screen/GameBehaviour.h"
#include "data/save/SugorokuData.h"

namespace Ombrisel2 {

class Sprite;

/// Asks which way the piece goes, by a tap on an arrow or a swipe, and leaves the answer in the saved run.
class DirectionSelectJob : public GameBehaviour<DirectionSelectJob> {
public:
    using Direction = SugorokuData::Direction;

    /// Does what a tap on that direction's arrow does.
    void Click(Direction direction);
    /// Whether the view is away from the piece, because the compass is held.
    bool isDirAnim() const { return animStart; }

    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    void SetUpArrow(Node* arrow, Direction direction);
    void SetUpCompass();
    void SetUpQuestMapButton();
    void DetectFlick();
    Routine AwaitOpenWay();

    Handle<Node> topLeftCursor, topRightCursor, bottomLeftCursor, bottomRightCursor;
    /// The compass's needles, by `QuestMaster::Direction`.
    std::array<Handle<Node>, 4> advanceDirection;
    Handle<Node> advanceDirectionDisplay, questMapButton;
    Color sealedColor;
    /// Of the arrow to a hidden panel, for the one leader who sees it.
    float hiddenAlpha = 0;

    Direction saveDirection = Direction::None;
    bool animStart = false;
};

}  // namespace Ombrisel2
