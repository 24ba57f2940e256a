/*
 * Lets the player choose the piece's next direction. Start sets up the arrows, the compass and the
 * map button, and then waits in AwaitOpenWay. Taps and swipes both end in Click, which takes the
 * ownership and notes the direction. The waiting loop sees that in haveOwner, and either accepts
 * the way or, if it is sealed, says so and gives the ownership back. The run gets the direction
 * only after the screen has closed.
 */
#include "questboard/board/DirectionSelectJob.h"

#include "core/input/ClickAction.h"
#include "core/screen/CreatePrefab.h"
#include "engine/input/Collider.h"
#include "engine/tween/TweenTrigger.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "questboard/ScreenTexts.h"
#include "questboard/board/DispAlreadyMap.h"
#include "questboard/board/QuestMainJob.h"
#include "questboard/board/Route.h"
#include "questboard/board/SugorokuInitialize.h"
#include "questboard/board/SugorokuSystem.h"
#include "questboard/info/QuestMapJob.h"
#include "shell/bar/NaviJob.h"

namespace Ombrisel2 {

using namespace SugorokuSystem;

namespace {

constexpr int sealCounterText = 878;
constexpr int sealRefusalText = 879;

QuestMaster::Direction Heading() {
    return QuestMainJob::instance()->questMaster().direction;
}

bool HavePanel(SugorokuData::Direction direction) {
    // The leader is the first of the party, and the leader's ability has a say in which ways are
    // open.
    const CharacterMaster& leader = Masters().characterMaster.Get(Run().party[0]);
    const auto panelAt = [](MapCell cell) { return SugorokuMap::instance()->GetPanelMaster(cell.x, cell.y); };
    return BoardWays::IsOpen(Heading(), PlayerCell(), direction, panelAt, leader.ability);
}

bool IsInvisible(MapCell cell) {
    const SugorokuMap& map = *SugorokuMap::instance();
    return map.IsUndiscovered(cell) || map.questMapMaster().GetMapData(cell.x, cell.y).cursorHide;
}

int ClearsLeft(SugorokuData::Direction direction) {
    // A cell without a seal and one whose seal is open both give 0, as either can be entered.
    return Route::SealClearsLeft(*SugorokuMap::instance(), Neighbour(PlayerCell(), direction)).value_or(0);
}

void ShowNaviButtons(bool show) {
    NaviJob::Required().SetBackDisp(show);
    NaviJob::Required().SetMenuDisp(show);
}

}  // namespace

void DirectionSelectJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, topLeftCursor, topRightCursor, bottomLeftCursor, bottomRightCursor);
    BIND_FIELDS(binder, advanceDirection, advanceDirectionDisplay, questMapButton);
    READ_FIELDS(binder, sealedColor);
    binder.Read(hiddenAlpha, "hiddenAlpha", Bounds::share);
}

Routine DirectionSelectJob::Start() {
    // Undone by the pause at the end, so that swipes count only while this screen is asking.
    Flick::Pause(false, Flick::PauseType::Sugoroku);
    Flick::Required().StartDetect();
    SetUpArrow(topLeftCursor, Direction::TopLeft);
    SetUpArrow(topRightCursor, Direction::TopRight);
    SetUpArrow(bottomLeftCursor, Direction::BottomLeft);
    SetUpArrow(bottomRightCursor, Direction::BottomRight);
    SetUpCompass();
    SetUpQuestMapButton();
    ShowNaviButtons(true);

    co_yield AwaitOpenWay();

    ShowNaviButtons(false);
    // What is held now would never be let go.
    for (const Node* button : {advanceDirectionDisplay.get(), questMapButton.get()}) {
        button->Require<Collider>().SetEnabled(false);
    }
    co_yield Close();
    Run().direction = saveDirection;
    Flick::Pause(true, Flick::PauseType::Sugoroku);
}

Routine DirectionSelectJob::AwaitOpenWay() {
    while (true) {
        co_yield NextFrame;
        DetectFlick();
        if (!haveOwner) continue;

        const int clears = ClearsLeft(saveDirection);
        if (clears == 0) co_return;
        co_yield Tell(sealRefusalText, clears);
        // Given back only after the message has closed, so a tap or swipe made during it chooses
        // nothing.
        haveOwner = false;
        Flick::Required().StartDetect();
    }
}

void DirectionSelectJob::Click(Direction direction) {
    // The order of the tests matters, as IsOwner takes the ownership. Asked first, it would be
    // taken by a tap during the look ahead, and AwaitOpenWay would go on with a direction nobody
    // chose.
    if (!animStart && IsOwner()) saveDirection = direction;
}

void DirectionSelectJob::DetectFlick() {
    Flick& flick = Flick::Required();
    if (flick.isPause() || !flick.IsEnabled() || !flick.isInput) return;
    const Direction direction = Route::OfSwipe(Heading(), flick.directionDigit);
    if (HavePanel(direction)) Click(direction);
    // Also done when no panel lies that way, so a swipe towards nothing can be followed by
    // another.
    flick.StartDetect();
}

void DirectionSelectJob::SetUpArrow(Node* arrow, Direction direction) {
    arrow->SetActive(HavePanel(direction));
    if (!arrow->IsActive()) return;
    SetClick(arrow, [this, direction] { Click(direction); });

    auto& picture = arrow->RequireInChildren<Sprite>();
    if (IsInvisible(Neighbour(PlayerCell(), direction))) {
        // Only the picture is switched off. The arrow stays active, and a swipe towards the hidden
        // panel is still accepted.
        picture.SetEnabled(Run().GetLeaderCharacterData()->IsPhilo());
        picture.node()->alpha = hiddenAlpha;
    }
    if (const int clears = ClearsLeft(direction); clears > 0) {
        arrow->RequireInChildren<Label>().SetText(TextMaster::GetText(sealCounterText, clears));
        picture.color = sealedColor;
    }
}

void DirectionSelectJob::SetUpCompass() {
    for (int i = 0; i < std::ssize(advanceDirection); ++i)
        advanceDirection[i]->SetActive(i == ToInt(Heading()));

    // The overlay is added once, while this closure is made, and the copies held by the two
    // handlers below share it.
    const auto lookAhead = [this, overlay = node()->AddComponent<DispAlreadyMap>()](bool looking) {
        // The arrows stay where they are, but take no taps while the view is away from the piece.
        animStart = looking;
        for (const Node* arrow :
             {topLeftCursor.get(), topRightCursor.get(), bottomLeftCursor.get(), bottomRightCursor.get()}) {
            arrow->Require<Collider>().SetEnabled(!looking);
        }
        looking ? overlay->CreatePanel() : overlay->ClearPanel();
        Flick::Pause(looking, Flick::PauseType::CompassPress);
    };
    auto* trigger = advanceDirectionDisplay->AddComponent<TweenTrigger>();
    trigger->target = SugorokuInitialize::Required().checkFowardAnimator;
    trigger->tweenGroup = ToInt(Heading());
    trigger->onStart = [lookAhead](bool forward) {
        if (forward) lookAhead(true);
    };
    // The look ahead begins when the forward run starts but ends only when the backward run is
    // over, so the arrows take no taps while the view is still coming back.
    trigger->onEnd = [lookAhead](bool forward) {
        if (!forward) lookAhead(false);
    };
}

void DirectionSelectJob::SetUpQuestMapButton() {
    questMapButton->SetActive(LiveSave().questInfoList.IsClear(Run().questId));
    questMapButton->GetOrAddComponent<ClickAction>()->pressAction = [](bool isDown) {
        QuestMapJob* overview = QuestMapJob::instance();
        if (isDown && !overview) CreatePrefab::CreateMenu("QuestMap");
        // IsOwner agrees only once, so a map that is already closing is not closed again.
        if (!isDown && overview && overview->IsOwner()) overview->StartRoutine(overview->Close());
        Flick::Pause(isDown, Flick::PauseType::QuestMapPress);
    };
}

}  // namespace Ombrisel2
