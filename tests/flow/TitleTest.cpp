#include "pilot/BoardStaging.h"
#include "pilot/Duel.h"
#include "questboard/board/DirectionSelectJob.h"
#include "support/GameTest.h"

namespace Ombrisel2 {
namespace {

class TitleTest : public GameTest {
protected:
    void Restart() {
        pilot.Restart();
        Staging::PassTerms(pilot);
    }

    void StopInBattle() {
        Duel::Open(pilot, {}, [](SaveData& save) {
            save.playerData.playedStartCutScene = true;
            save.playerData.SetUnlockChapter(1);
        });
        Duel::AwaitTurn(pilot);
        // A save is refused unless its piece stands on its map.
        const int mapId = Masters().questMaster.Get(LiveSave().sugorokuData.questId).sugorokuMapId;
        Masters().questMapMasterList.TryLoadAtOnce(mapId);
        SugorokuSystem::SetPlayerCell(QuestMapMaster::OfBoard(mapId).FindStart(0).value());
        Restart();
    }

    std::string StartCaption() {
        pilot.Step(90);
        return Sight::Take().Find("startButton").value().caption;
    }

    static bool Offers(const char* control) { return Sight::Take().Find(control).has_value(); }
};

TEST_F(TitleTest, TheTermsComeBackUntilTheyAreAcceptedAndThenNeverAgain) {
    // They are shown in the game, over their window, which is there again after OK.
    pilot.Tap("urlButton");
    pilot.Step(30);
    const std::optional<std::string> terms = Define::PageText(Define::URLType::TermsOfService);
    ASSERT_TRUE(terms && terms->find("\n\n") != std::string::npos);
    EXPECT_TRUE(Sight::Take().HasText(*terms));
    EXPECT_FALSE(Offers("agreeButton"));
    pilot.Tap("okButton");
    pilot.Step(30);
    EXPECT_FALSE(Sight::Take().HasText(*terms));

    pilot.Tap("disagreeButton");
    pilot.Tap("okButton");
    EXPECT_FALSE(Offers("startButton"));
    pilot.Tap("agreeButton");
    pilot.Await("the title", [] { return Offers("startButton"); });
    EXPECT_FALSE(Offers("worldMapButton"));

    pilot.Restart();
    pilot.Await("the title", [] { return Offers("startButton"); });
}

TEST_F(TitleTest, AChosenLanguageHoldsAtOnceAndAfterARestart) {
    Staging::PassTerms(pilot);
    const std::string before = StartCaption();
    pilot.Tap("changeLanguageButton2");
    pilot.Tap("zh_twButton");
    const std::string after = StartCaption();
    EXPECT_NE(after, before);
    Restart();
    EXPECT_EQ(StartCaption(), after);
}

TEST_F(TitleTest, AStartResumesARunStoppedOnTheBoard) {
    Staging::OpenBoardAt(pilot, 101, PanelEffect::Shop);
    const MapCell cell = SugorokuSystem::PlayerCell();
    LiveSave().sugorokuData.GetLeaderCharacterData()->SetHP(3);
    Restart();
    pilot.Tap("startButton");
    ASSERT_TRUE(pilot.Await("the prompt", [] { return DirectionSelectJob::instance() != nullptr; }));
    EXPECT_EQ(LiveSave().sugorokuData.questId, 101);
    EXPECT_EQ(SugorokuSystem::PlayerCell(), cell);
    EXPECT_EQ(LiveSave().sugorokuData.GetLeaderCharacterData()->hp, 3);
}

TEST_F(TitleTest, AStartResumesABattleAlsoAfterTheReturnToTheMapIsDeclined) {
    StopInBattle();
    pilot.Tap("worldMapButton");
    pilot.Tap("noButton");
    pilot.Step(60);
    pilot.Tap("startButton");
    EXPECT_TRUE(Duel::AwaitTurn(pilot));
    EXPECT_EQ(Duel::Disagreement(), "");
}

TEST_F(TitleTest, TheReturnToTheMapAbandonsTheRunForGood) {
    StopInBattle();
    pilot.Tap("worldMapButton");
    pilot.Tap("yesButton");
    ASSERT_TRUE(AwaitScreen("WorldMap"));
    EXPECT_FALSE(LiveSave().sugorokuData.isPlay || LiveSave().sugorokuData.isBattle);
    Restart();
    EXPECT_FALSE(Offers("worldMapButton"));
}

}  // namespace
}  // namespace Ombrisel2
