#pragma once

#include <optional>

#include "battle/model/GameData.h"
#include "battle/view/BattleChara.h"
#include "engine/routine/Subscription.h"

namespace Ombrisel2 {

/// Takes every cursor, marker, preview and window of a choice off the screen, and returns all to rest.
void ClearChoice();

/// Turns the player's taps and drags into a choice, for as long as it lives. Meanwhile it also explains
/// whatever the player touches.
class TurnInput {
public:
    /// A figure of the hand, with the cell to place it on; without one, its spell.
    struct Choice {
        int slot;
        std::optional<Cell> cell;
    };

    /// Its handlers run as subscriptions of `owner`.
    explicit TurnInput(Component* owner);
    TurnInput(const TurnInput&) = delete;
    TurnInput& operator=(const TurnInput&) = delete;
    ~TurnInput();

    const std::optional<Choice>& Chosen() const { return choice; }
    /// Switches between the board's figures and their bare discs.
    void ToggleFigures();

private:
    void OnPress();
    void PressHand(int slot);
    void Pick(int slot);
    /// Explains the object, chest or board figure that a press at a world point meets.
    void ExplainAt(Vec2 point);
    void Explain(BattleFigure& figure);
    void FollowPointer();
    void OnRelease();
    void Preview(std::optional<Cell> cell);
    void Cancel();
    void ShowHand(bool choosing);

    const GameFigureParam& Picked() const { return *data.Mover().hand[*picked]; }
    bool CanPlace(int slot) const;

    const GameData& data;
    BattleChara& figures;
    SubscriptionGroup handlers;

    std::optional<Choice> choice;
    std::optional<int> picked;
    /// Where the picked figure is held, while the pointer that took it is down.
    std::optional<Vec2> pushPos;
    bool dragging = false;
    /// The present press has done something, so its release cancels nothing.
    bool pressUsed = true;
    bool figureVisible = true;
};

}  // namespace Ombrisel2
