#include "battle/BattleRoot.h"
#include "battle/view/BattlePanel.h"
#include "data/global/GlobalData.h"
#include "pilot/Duel.h"
#include "support/GameTest.h"

namespace Ombrisel2 {
namespace {

constexpr int raiseObjectText = 1090;

/// The captions that lit cells carry, in each language.
class CursorCaptionTest : public GameTest, public testing::WithParamInterface<SystemLanguage> {
protected:
    CursorCaptionTest() : GameTest({.language = GetParam()}) {}
};

/// Side by side on the screen, two cells stand a cell's width apart; a caption wider than that runs into the
/// caption of the next cell. The first quest's lessons name the elements that a cell fires, and a spell
/// names what it does to an object.
TEST_P(CursorCaptionTest, ACaptionStaysWithinItsOwnCell) {
    Duel::Open(pilot, {});
    ASSERT_TRUE(Duel::AwaitTurn(pilot));
    BattlePanel& board = *BattlePanel::instance();
    board.RemoveSelect();
    const Cell lesson{2, 5}, spell{3, 4};
    const int attackAndHeal = ElementBit(FigureElement::Attacker) | ElementBit(FigureElement::Healer);
    board.CreateSelect(lesson, attackAndHeal, CursorColor::plain);
    board.CreateSelect(spell, 0, CursorColor::spell, TextMaster::GetText(raiseObjectText));
    pilot.Step(2);

    const Vec2 apart = BattleRoot::GetPanelPosition(spell) - BattleRoot::GetPanelPosition(lesson);
    ASSERT_FLOAT_EQ(apart.y, 0);
    std::vector<std::string> captions;
    for (Label* label : BattleRoot::Layer(Define::BattleLayer::Front)->GetComponentsInChildren<Label>()) {
        if (label->Text().empty()) continue;
        captions.push_back(label->Text());
        EXPECT_LE(label->PrintedSize().x, apart.x) << label->Text();
    }
    EXPECT_THAT(captions,
                testing::UnorderedElementsAre(TextMaster::GetText(715) + "\n" + TextMaster::GetText(716),
                                              TextMaster::GetText(raiseObjectText)));
}

INSTANTIATE_TEST_SUITE_P(Languages, CursorCaptionTest,
                         testing::Values(SystemLanguage::Japanese, SystemLanguage::Other,
                                         SystemLanguage::ChineseSimplified,
                                         SystemLanguage::ChineseTraditional));

}  // namespace
}  // namespace Ombrisel2
