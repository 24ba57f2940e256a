#pragma once

#include <vector>

#include "battle/rules/BattleJudge.h"
#include "core/screen/GameBehaviour.h"
#include "engine/ui/Label.h"

namespace Ombrisel2 {

/// The dialog at the end of a battle: who won, and the scores of both sides.
class BattleResult : public GameBehaviour<BattleResult> {
public:
    /// Opens the dialog that suits the way in which the battle was decided.
    static void Open(const GameData& data, BattleJudge::Outcome outcome);

    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    Handle<Node> win, lose, draw, okButton;
    std::array<std::vector<Handle<Label>>, Side::Count> scoreLabels;
};

}  // namespace Ombrisel2
