/*
 * Checks what the canvas puts into a draw list and when two lists count as the same picture.
 * Traced draws the current scene and turns its quads into names, which shows whether hidden
 * sprites are left out. The comparison test needs no scene: it changes one thing at a time in a
 * copy of a small list.
 */
#include "engine/render/Canvas.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Component.h"
#include "support/StageTest.h"

namespace Ombrisel2 {
namespace {

class DrawLists : public StageTest {
protected:
    /// The names of the sprites traced, back to front.
    static std::vector<std::string> Traced() {
        DrawList list;
        Canvas::DrawScene(list);
        std::vector<std::string> names;
        // Quads without a sprite are named too, so the count covers everything that is drawn.
        for (const Quad& quad : list.quads) names.push_back(quad.sprite ? quad.sprite->name : "glyph");
        return names;
    }
};

TEST_F(DrawLists, AnOpaqueSpriteOverTheWholeScreenHidesWhatMovesBehindIt) {
    Node* screen = Show("Curtain");
    pilot.Step(30);
    std::vector<std::string> traced = Traced();
    ASSERT_FALSE(traced.empty());
    EXPECT_EQ(traced.front(), "Page_Dusk");
    EXPECT_EQ(std::ranges::count(traced, "Spark"), 0);
    EXPECT_GT(traced.size(), 1u) << "what lies over it is drawn";

    // Once it lets some light through, or no longer covers the screen, what is behind it shows.
    Node* curtain = screen->Find("curtain");
    // Each change is undone before the next, so a slight fade and a shift of one unit must each be
    // enough on their own to bring the sparks back.
    for (const auto& change : std::initializer_list<std::function<void()>>{
             [&] { curtain->alpha = 0.98f; }, [&] { curtain->position.x = 1; }}) {
        change();
        EXPECT_GT(std::ranges::count(Traced(), "Spark"), 0);
        curtain->alpha = 1;
        curtain->position.x = 0;
    }
}

TEST_F(DrawLists, ALookAlikeFrameDiffersByLessThanAQuarterPixelOrTwoStepsOfColour) {
    const SpriteInfo* spark = SpriteAtlas::Find("Spark");
    const Quad quad{
        .sprite = spark, .place = Affine::From(Vec2(10, 20), 0, Vec2(8)), .color = {1, 1, 1, 0.5f}};
    const DrawList shown{{quad, quad}};
    const float pixelsPerUnit = 2;
    // At two pixels per unit, 0.1 units are 0.2 pixels and pass, while 0.17 are 0.34 and do not.
    // Growth counts in the same way: 8 units times 0.021 are 0.168, again about a third of a
    // pixel.
    const std::vector<std::tuple<std::string, std::function<void(DrawList&)>, bool>> cases{
        {"the same", [](DrawList&) {}, true},
        {"moved a fifth of a pixel", [](DrawList& l) { l.quads[1].place.origin.x += 0.1f; }, true},
        {"moved a third of a pixel", [](DrawList& l) { l.quads[1].place.origin.y += 0.17f; }, false},
        {"grown a third of a pixel", [](DrawList& l) { l.quads[0].place.x.x *= 1.021f; }, false},
        {"a step fainter", [](DrawList& l) { l.quads[0].color.a -= 1 / 255.0f; }, true},
        {"three steps redder", [](DrawList& l) { l.quads[0].color.r -= 3 / 255.0f; }, false},
        {"one more quad", [&](DrawList& l) { l.quads.push_back(quad); }, false},
        {"another picture", [](DrawList& l) { l.quads[0].sprite = SpriteAtlas::Find("Page_Dusk"); }, false},
        {"added light", [](DrawList& l) { l.quads[0].additive = true; }, false},
        {"tinted", [](DrawList& l) { l.effects.tint.g = 0.5f; }, false},
    };
    for (const auto& [name, change, alike] : cases) {
        // Every case starts from a fresh copy, so the changes do not add up.
        DrawList next = shown;
        change(next);
        EXPECT_EQ(LooksAlike(next, shown, pixelsPerUnit), alike) << name;
    }
}

}  // namespace
}  // namespace Ombrisel2
