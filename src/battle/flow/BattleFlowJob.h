#pragma once

#include "battle/flow/TurnInput.h"
#include "core/screen/GameBehaviour.h"

namespace Ombrisel2 {

/// Runs a battle as a machine of states. Each state is a routine, which ends by naming the next.
class BattleFlowJob : public GameBehaviour<BattleFlowJob> {
public:
    enum class State {
        GameStart,
        CutScene,
        Transit,
        Select,
        SelectAI,
        UseMagic,
        Reverse,
        TurnResult,
        Next,
        GameResult
    };

    State CurrentState() const { return state; }

    void Bind(Binder& binder) override;
    Routine Start() override;
    void Update() override;

private:
    Routine RunState();

    Routine GameStart();
    Routine CutScene();
    Routine Transit();
    Routine Select();
    Routine SelectAI();
    Routine UseMagic();
    Routine Reverse();
    Routine Next();
    Routine TurnResult();
    Routine GameResult();

    void SetUpButtons();

    Handle<Node> selectHint;
    /// Tells how to hurry the foe's turn, until the player first does.
    Handle<Node> waitHint;

    State state = State::GameStart;
    bool autoBattle = false;
    bool hurried = false;
    /// What the side to move has chosen.
    TurnInput::Choice choice{};
};

}  // namespace Ombrisel2
