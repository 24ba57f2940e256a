/*
 * Builds the end-of-battle dialog from the data and the outcome, then waits for its button. Open
 * creates one of two templates and then fills the dialog that Required() returns, so the creation
 * has to come first. Start belongs to the dialog itself and closes it after the click.
 */
#include "battle/view/BattleResult.h"

#include "core/input/ClickAction.h"
#include "core/screen/CreatePrefab.h"
#include "engine/layout/Binder.h"

namespace Ombrisel2 {

void BattleResult::Open(const GameData& data, BattleJudge::Outcome outcome) {
    using Result = SugorokuData::BattleResult;
    const bool judged = outcome.resultType == BattleJudge::ResultType::Judgement;
    CreatePrefab::CreateBattle(judged ? "BattleResult2" : "BattleResult1");
    const BattleResult& dialog = Required();
    dialog.win->SetActive(outcome.result == Result::Win);
    dialog.lose->SetActive(outcome.result == Result::Lose);
    dialog.draw->SetActive(outcome.result == Result::Draw);

    for (int player = 0; player < Side::Count; ++player) {
        const GamePlayerParam& side = data.playerParam[player];
        const int figures = data.panel.PutFigureCount(player);
        // A judgement lists hit points, figures and their sum, so 120 and 14 give 134; other
        // endings list four totals with no sum. The order here is the order of the labels.
        const std::vector<int> scores =
            judged ? std::vector{side.hp, figures, side.hp + figures}
                   : std::vector{side.totalDamage, side.totalHeal, side.totalAddMP, figures};
        // at() throws if the template has fewer labels than there are rows.
        for (size_t row = 0; row < scores.size(); ++row)
            dialog.scoreLabels[player].at(row)->SetText(std::to_string(scores[row]));
    }
}

void BattleResult::Bind(Binder& binder) {
    binder.Bind(win, "_1PWin");
    binder.Bind(lose, "_1PLose");
    binder.Bind(draw, "_1PDraw");
    binder.Bind(scoreLabels[Side::Player], "_1PscoreLabels");
    binder.Bind(scoreLabels[Side::Enemy], "_2PscoreLabels");
    BIND_FIELDS(binder, okButton);
}

Routine BattleResult::Start() {
    // The click just raises the flag; the routine below polls it and does the closing.
    SetClick(okButton, [this] { haveOwner = true; });
    co_yield WaitUntil([this] { return haveOwner; });
    co_yield Close();
}

}  // namespace Ombrisel2
