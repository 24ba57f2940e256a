/*
 * Opens a duel, taps points of the screen and checks which figure, chest or object is then
 * explained. The setup writes the chest and the object into the panel data and has the views build
 * them, and the tests aim at a cell plus an offset in world units. What was hit is read from the
 * animations that play on the board, not from the window's text. The tests that tap close the
 * window after each case, so that one case cannot answer for the next.
 */
#include "battle/BattleRoot.h"
#include "battle/view/BattleChara.h"
#include "battle/view/BattleFigureInfo.h"
#include "battle/view/BattlePanelItem.h"
#include "battle/view/BattlePanelObject.h"
#include "pilot/Duel.h"
#include "pilot/Sight.h"
#include "support/GameTest.h"

namespace Ombrisel2 {
namespace {

constexpr int herbObject = 2, chestItem = 40;
constexpr Cell chestCell{2, 2}, objectCell{6, 6};

/// A battle at the player's first turn, with its four figures, a chest behind the player's figure at (3, 3)
/// and an object at the front.
class BattleTapTest : public GameTest {
protected:
    void SetUp() override {
        Duel::Open(pilot, {.isBoss = true});
        // A fatal failure in SetUp keeps the test body from running, so no test taps on a battle
        // that never reached the player's turn.
        ASSERT_TRUE(Duel::AwaitTurn(pilot));
        GamePanel& board = BattleRoot::Data().panel;
        // The data goes in first, as the view is told only the cell; the object below follows the
        // same order.
        board.panelItem[chestCell] = GamePanelItem{.itemId = chestItem};
        BattlePanelItem::instance()->CreateItem(chestCell);
        board.panelObject[objectCell] = GamePanelObject::Make(herbObject, 1);
        BattlePanelObject::instance()->CreatePanelObject(objectCell);
        pilot.Step(90);
        ASSERT_EQ(Duel::Disagreement(), "");
    }

    /// Units above and to the right of a cell's centre, on the screen.
    static Vec2 PointBy(Cell cell, float up, float right = 0) {
        return WorldToScreen(BattleRoot::GetPanelPosition(cell) + Vec2(right, up));
    }

    /// What the window explains, by what plays "Selected": a figure, the chest or the object.
    static std::string Explained() {
        if (!BattleFigureInfo::IsOpen()) return "";
        std::string selected;
        for (const Cell cell : cellsByRow) {
            const BattleFigure* figure = BattleChara::instance()->GetFieldChara(cell);
            const SpriteAnim* chest = BattlePanelItem::instance()->GetItem(cell);
            const BattlePanelObj* object = BattlePanelObject::instance()->GetPanelObject(cell);
            const std::pair<const char*, const SpriteAnim*> views[] = {
                {"figure",
                 figure ? figure->node()->GetComponentInChildren<FigurePicture>()->Anim() : nullptr},
                {"chest", chest},
                {"object", object ? object->node()->GetComponentInChildren<SpriteAnim>() : nullptr}};
            for (const auto& [kind, view] : views) {
                // Two selected views would come out joined, as "figure 33, chest 22", so a case
                // that names one also proves that no other is selected.
                if (view && view->Animation().starts_with("Selected"))
                    selected += fmt::format("{}{} {}{}", selected.empty() ? "" : ", ", kind, cell.x, cell.y);
            }
        }
        return selected;
    }
};

// Two cases show the rule: 18 units above (3, 3) is the head of its figure, yet the chest at (2,
// 2) answers, while 18 units above (4, 3) the figure itself does.
TEST_F(BattleTapTest, APressMeetsTheSphereOfWhatStandsOnACellAndNotItsDiamond) {
    const struct {
        const char* what;
        Vec2 point;
        std::string explained;
    } cases[] = {
        {"the body of a figure over the diamond of the one behind", PointBy({4, 4}, 15), "figure 44"},
        {"the head of a figure over an empty diamond", PointBy({4, 3}, 18), "figure 43"},
        {"the feet of a figure beside the one in front", PointBy({3, 3}, 0, 18), "figure 43"},
        {"the corner of a diamond beside its figure", PointBy({3, 4}, 0, -18), ""},
        {"a figure's head over the chest behind it", PointBy({3, 3}, 18), "chest 22"},
        {"the chest's lid", PointBy(chestCell, 17), "chest 22"},
        {"the object over the diamond behind it", PointBy(objectCell, 16), "object 66"},
        {"below the object's sphere", PointBy(objectCell, -11), ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        pilot.TapAt(each.point);
        pilot.Step(3);
        EXPECT_EQ(Explained(), each.explained);
        // A tap where nothing answers closes the window, for the next case.
        pilot.TapAt(PointBy({0, 7}, 0));
        pilot.Step(30);
        ASSERT_EQ(Explained(), "");
    }
}

TEST_F(BattleTapTest, AFigureOffTheHandHasItsDotsUnlit) {
    // The second point is a figure on the board; its -1 equals no dot's index, so there each dot
    // must be off.
    for (const auto& [point, lit] : {std::pair(Duel::PointOfHand(1), 1), {PointBy({3, 4}, 5), -1}}) {
        pilot.TapAt(point);
        pilot.Step(3);
        ASSERT_TRUE(BattleFigureInfo::IsOpen());
        const Node* window = BattleFigureInfo::Open().node();
        for (int dot = 0; dot < GamePlayerParam::StockCharacter; ++dot) {
            const Node* sprite = window->Find(fmt::format("selectSprite{}", dot));
            // The dot's parent must be shown even when the dot is unlit, which tells an unlit dot
            // from a missing one.
            EXPECT_TRUE(sprite->Parent()->IsActiveInScene());
            EXPECT_EQ(sprite->GetComponent<Sprite>()->IsEnabled(), dot == lit);
        }
        pilot.TapAt(PointBy({0, 7}, 0));
        pilot.Step(30);
    }
}

TEST_F(BattleTapTest, AnObjectMadeDuringTheBattleStandsOnItsCellAtOnce) {
    // Only the objects placed as the battle starts drop in; a later one, or one that a spell makes, is there.
    BattlePanelObject::instance()->CreatePanelObject(objectCell);
    const Node* object = BattlePanelObject::instance()->GetPanelObject(objectCell)->node();
    // The position is read before a frame has run; the checks then come 0, 1 and 11 frames after
    // the creation, as the steps add up.
    const Vec3 standing = object->position;
    for (const int frames : {0, 1, 10}) {
        SCOPED_TRACE(frames);
        pilot.Step(frames);
        EXPECT_EQ(object->position, standing);
        EXPECT_EQ(object->scale, Vec2(1));
        EXPECT_EQ(object->alpha, 1);
    }
}

}  // namespace
}  // namespace Ombrisel2
