/*
 * Takes the player through character selection, troop editor and figure detail, and puts the
 * navigation bar, top menu and swipes back afterwards. `TroopEdit` is a small state machine: each
 * step waits for its screen, then sets `flow`. Edits go to a working copy, which reaches the
 * character only when `ValidateTroop` accepts it. Choices come back from the screens through
 * static members of their jobs, so they are read after the screen has closed.
 */
#include "flow/TroopFlow.h"

#include <memory>

#include "core/dialog/SystemMessageJob.h"
#include "core/input/Flick.h"
#include "core/screen/CreatePrefab.h"
#include "core/screen/SceneLayers.h"
#include "core/sound/SEPlayer.h"
#include "data/global/GlobalData.h"
#include "engine/layout/Templates.h"
#include "menus/party/FigureDetailJob.h"
#include "menus/party/TroopEditJob.h"
#include "shell/bar/NaviJob.h"
#include "shell/bar/TopMenuJob.h"
#include "shell/bar/TutorialCursor.h"

namespace Ombrisel2 {

namespace GameFlow {
namespace {

using SelectType = CharacterSelectJob::SelectType;

constexpr int overCostText = 802;
constexpr int tooFewText = 803;
constexpr int ownFigureText = 804;
constexpr int tooManyText = 806;

constexpr std::array tutorials{TutorialCursor::Type::Equip, TutorialCursor::Type::Figure};
/// The tutorials' steps on the three screens; only the equipment tutorial goes on to the detail.
constexpr int selectionTutorialStep = 2;
constexpr int editorTutorialStep = 3;
constexpr int detailTutorialStep = 4;

struct Refusal {
    ValidationResult result;
    int textId;
};

// The first broken rule decides the message: a troop both over cost and too large is refused for
// its cost. Both figure limits are inclusive.
std::optional<Refusal> FindRefusal(const CharacterData& chara, const TroopData& troop) {
    using enum ValidationResult;
    if (troop.TotalCost() > chara.cost) return Refusal{OverCost, overCostText};
    if (troop.FigureCountAll() < TroopData::minFigureCount) return Refusal{InvalidFigureCount, tooFewText};
    if (troop.FigureCountAll() > TroopData::maxFigureCount) return Refusal{InvalidFigureCount, tooManyText};
    if (!troop.IsValidCharacter(chara)) return Refusal{InvalidCharacterFigure, ownFigureText};
    return std::nullopt;
}

/// One run through the party screens. Each step shows a screen, and leaves the next step in `flow`.
class TroopEdit {
public:
    TroopEdit(SelectType selectType, int characterId, int troopIndex)
        : selectType(selectType),
          forOneCharacter(characterId != anyCharacter),
          currentTroopIndex(troopIndex) {
        // A given character skips the selection, as `BeginEdit` moves `flow` on to the editor.
        // Otherwise the run starts at its default, the selection.
        if (forOneCharacter) BeginEdit(characterId);
    }

    Routine Run() {
        while (flow != Step::End) {
            // Tested one after another, without `else`: a pass can run from selection through
            // editor to detail, while a step back waits for the next pass.
            if (flow == Step::Selection) co_yield SelectCharacter();
            if (flow == Step::Editor) co_yield EditTroop();
            if (flow == Step::Detail) co_yield ShowFigure();
        }
    }

private:
    enum class Step { Selection, Editor, Detail, End };

    // The character must be in the live save. The ID is stored even when the caller supplied it,
    // because `SetTroopHP` reads it from there.
    void BeginEdit(int characterId) {
        CharacterSelectJob::selectCharacterId = characterId;
        editCharaData = LiveSave().characterDataList.GetCharacterData(characterId);
        editTroopData = std::make_shared<TroopData>(*editCharaData->GetTroop(currentTroopIndex));
        initEdit = true;
        flow = Step::Editor;
    }

    Routine SelectCharacter() {
        for (const auto tutorial : tutorials) TutorialCursor::DispCursor(tutorial, selectionTutorialStep);
        CreatePrefab::CreateMenu("CharaSelect")
            ->RequireInChildren<CharacterSelectJob>()
            .Initialize(selectType, 0, currentTroopIndex);
        // Looks the screen up when the button is pressed, since it may have closed by then.
        NaviJob::Required().backAllAction = [] {
            if (CharacterSelectJob* screen = CharacterSelectJob::instance()) screen->SetClose();
        };
        co_yield CharacterSelectJob::WaitClosed();

        // Set in advance, so that closing the screen without a choice ends the run.
        flow = Step::End;
        if (!CharacterSelectJob::selectYes) co_return;
        currentTroopIndex = CharacterSelectJob::selectTroopIndex;
        BeginEdit(CharacterSelectJob::selectCharacterId);
    }

    Routine EditTroop() {
        for (const auto tutorial : tutorials) TutorialCursor::DispCursor(tutorial, editorTutorialStep);
        // `initEdit` is true only for the first opening after `BeginEdit`; coming back from the
        // detail passes false.
        CreatePrefab::CreateMenu("TroopEdit")
            ->RequireInChildren<TroopEditJob>()
            .Initialize(*editCharaData, editTroopData, std::exchange(initEdit, false), currentTroopIndex);
        co_yield WaitClosedOrBackAll<TroopEditJob>();
        if (flow == Step::End) co_return;

        // Going to the detail stores nothing; the unfinished edits stay in the working copy.
        if (TroopEditJob::nextFlow == TroopEditJob::NextFlow::FigureDetail) {
            flow = Step::Detail;
            co_return;
        }
        co_yield Store();
        // When the character was chosen on the selection screen, a refused troop leaves `flow` at
        // the editor, which reopens with the same edits.
        if (forOneCharacter) {
            flow = Step::End;
        } else if (stored) {
            flow = Step::Selection;
        }
    }

    Routine ShowFigure() {
        TutorialCursor::DispCursor(TutorialCursor::Type::Equip, detailTutorialStep);
        FigureDetailJob& detail =
            CreatePrefab::CreateMenu("FigureDetail")->RequireInChildren<FigureDetailJob>();
        // Points into the working copy, and so is handed over together with the shared pointer
        // that keeps it alive.
        TroopFigureData* entry = &editTroopData->FindTroopFigureData(TroopEditJob::dispFigureId);
        detail.Initialize(*editCharaData->GetCharacterMaster(), {editTroopData, entry},
                          TroopEditJob::dispFigureLevel);
        // Has to come before the wait, which may set `flow` to `End`; set afterwards, it would
        // undo the close-all.
        flow = Step::Editor;
        co_yield WaitClosedOrBackAll<FigureDetailJob>();
    }

    /// The close-all button ends the whole run, but only once the troop has been stored.
    template <class Job>
    Routine WaitClosedOrBackAll() {
        // Shared with the callback, which stays on the bar after this routine has returned and so
        // must not refer to its locals.
        const auto backAll = std::make_shared<bool>(false);
        NaviJob::Required().backAllAction = [backAll] { *backAll = true; };
        while (Job::instance()) {
            // Clears the request as it reads it: after a refusal the screen stays, and the player
            // has to press again.
            if (std::exchange(*backAll, false)) {
                co_yield Store();
                if (stored) {
                    Job::instance()->SetClose();
                    flow = Step::End;
                    co_return;
                }
            }
            co_yield NextFrame;
        }
    }

    // Passes a copy of the troop, so the working copy survives both a refusal and the move in
    // `ValidateTroop`. `stored` holds the outcome once the routine ends.
    Routine Store() {
        const auto note = [this](ValidationResult result) { stored = result == ValidationResult::Success; };
        return ValidateTroop(editCharaData, *editTroopData, selectType, note, currentTroopIndex);
    }

    const SelectType selectType;
    const bool forOneCharacter;
    int currentTroopIndex;
    Step flow = Step::Selection;
    bool initEdit = false;
    bool stored = false;
    CharacterData* editCharaData = nullptr;
    /// The working copy. The screens share it, since they may still be closing when the run ends.
    std::shared_ptr<TroopData> editTroopData;
};

}  // namespace

Routine TroopEditSequence(SelectType selectType, int characterID, int currentTroopIndex) {
    NaviJob& navi = NaviJob::Required();
    Flick::Pause(true, Flick::PauseType::Menu);
    TopMenuJob::DispMenu(false);
    navi.SetBackAllDisp(true);
    navi.SetBackDisp(true);
    // It keeps the map from showing between one screen and the next.
    const Handle<Node> backdrop = Instantiate("Ui/Page", &MenuLayers::RequiredParent(Define::Layer::Menu0));

    // During a board run, editing the party must not refill HP; `Edit` only trims it to the total.
    if (selectType == SelectType::RootEdit && LiveSave().sugorokuData.isPlay) selectType = SelectType::Edit;
    TroopEdit edit(selectType, characterID, currentTroopIndex);
    co_yield edit.Run();

    for (const auto tutorial : tutorials) {
        // Lifts the tutorial's pause only where `CloseCursor` reports true.
        if (TutorialCursor::CloseCursor(tutorial)) Flick::Pause(false, Flick::PauseType::Tutorial);
    }
    Destroy(backdrop);
    TopMenuJob::DispMenu(true);
    Flick::Pause(false, Flick::PauseType::Menu);
    navi.SetBackAllDisp(false);
    // The back button stays for a run that began with the selection, and goes for one that was
    // given its character.
    navi.SetBackDisp(characterID == anyCharacter);
    navi.backAllAction = nullptr;
}

Routine ValidateTroop(CharacterData* chara, TroopData troop, SelectType selectType,
                      std::function<void(ValidationResult)> result, int troopIndex) {
    if (const std::optional<Refusal> refusal = FindRefusal(*chara, troop)) {
        // Reported before the message is shown, so the caller has the result while the player is
        // still reading.
        result(refusal->result);
        SEPlayer::Play("Refuse");
        co_yield SystemMessageJob::ShowMessage(TextMaster::GetText(refusal->textId),
                                               SystemMessageJob::ButtonType::Ok);
        co_return;
    }
    result(ValidationResult::Success);
    chara->SetTroop(troopIndex, std::move(troop));
    // Comes after `SetTroop`, so that the total is taken from the character with the new troop.
    SetTroopHP(selectType);
}

void SetTroopHP(SelectType selectType) {
    CharacterData* character =
        LiveSave().characterDataList.GetCharacterData(CharacterSelectJob::selectCharacterId);
    if (!character) return;
    const int total = character->TotalHP();
    // With a total of 80, `RootEdit` sets any HP to 80, while `Edit` cuts 100 to 80 but leaves 50
    // alone. Other types change nothing.
    if (selectType == SelectType::RootEdit || (selectType == SelectType::Edit && character->hp > total)) {
        character->SetHP(total);
    }
}

}  // namespace GameFlow

}  // namespace Ombrisel2
