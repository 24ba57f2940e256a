/*
 * Drives the interface widgets through one shared test layout and checks what a player would see
 * or cause. The fixture shows that layout for each test; a test picks a widget by its node's name,
 * sends taps, drags, keys or new text, steps the pilot and reads the result from the widget or its
 * label's glyphs. Text tests need no input: they set the text and inspect the layout directly.
 * Where a widget is expected to complain, the test ends by naming the errors it should have
 * logged.
 */
#include "core/input/ClickAction.h"
#include "engine/anim/SpriteAnim.h"
#include "engine/base/Strings.h"
#include "engine/layout/Templates.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Typewriter.h"
#include "support/StageTest.h"

namespace Ombrisel2 {
namespace {

using testing::ElementsAre;

class Widgets : public StageTest {
protected:
    template <class T>
    T* Get(const char* name) const {
        return screen->Find(name)->GetComponent<T>();
    }

    /// The first character of each line that the text breaks into.
    std::string LineStarts(const std::string& text, float width) const {
        Label* label = Get<Label>("story");
        // The width decides where lines break, so it is set before the layout is asked for.
        label->node()->size = {width, 200};
        label->SetText(text);
        std::u32string starts;
        // No glyph has an infinite baseline, so the first one counts as the start of a line.
        float baseline = INFINITY;
        for (const auto& glyph : label->Layout().glyphs) {
            // The exchange stores this glyph's baseline and returns the one before; a difference
            // means a new line. Heights 0, 0, -16 pick the first and third glyphs. This relies on
            // glyphs coming line by line and sharing one height within a line.
            if (std::exchange(baseline, glyph.pen.y) != glyph.pen.y) starts += glyph.symbol.code;
        }
        return EncodeUtf8(starts);
    }

    // The base class is built before this member, so the stage is ready when the layout is shown,
    // and each test gets its own copy.
    Node* screen = Show("Widgets");
};

TEST_F(Widgets, AFaultyTemplateNamesFileAndLine) {
    Templates::Check("Tests/Faulty");
    ExpectErrors({"Faulty.xml:1: <node> has no attribute 'colour'", "Faulty.xml:2: image=\"NoSuchSprite\"",
                  "Faulty.xml:3: nothing named 'messageLabel'",
                  "Faulty.xml:4: at=", "Faulty.xml:5: cannot include", "Faulty.xml:6: no part named 'Leg'",
                  "Faulty.xml:7: unknown component", "Tests/Nowhere.xml: not found"});
}

TEST_F(Widgets, BoxesCountFromTheirAnchor) {
    EXPECT_EQ(WorldToScreen(screen->Find("corner")->WorldPosition()), Vec2(330, 605));
}

TEST_F(Widgets, AStripDragsFlingsSnapsAndTakesTheWheel) {
    ScrollView* strip = Get<ScrollView>("strip");
    int clicks = 0;
    for (Node* cell : strip->Content()->Children()) SetClick(cell, [&] { ++clicks; });
    const auto rest = [&] {
        pilot.Await("the strip", [&] { return !strip->IsMoving(); });
        return strip->Offset();
    };
    // The slow drag of 70 units settles at 100. The quick one of the same length is flung on from
    // there by 200, to 300.
    pilot.Drag({200, 140}, {130, 140}, 60);
    EXPECT_EQ(rest(), 100);
    pilot.Drag({200, 140}, {130, 140}, 4);
    EXPECT_EQ(rest(), 300);
    pilot.Wheel({180, 140}, 1);
    EXPECT_EQ(rest(), 200);
    // Neither dragging nor the wheel may count as a click on the cells.
    EXPECT_EQ(clicks, 0);

    pilot.TapAt({20, 140});  // the first cell lies here, but is clipped away
    pilot.TapAt({80, 140});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ASliderFollowsTheFinger) {
    pilot.TapAt({130, 250});
    EXPECT_FLOAT_EQ(Get<Slider>("volume")->Value(), 0.25f);
    // The finger ends 150 units away from the slider's row, yet the slider keeps following it, up
    // to its full value.
    pilot.Drag({130, 250}, {350, 400});
    EXPECT_EQ(Get<Slider>("volume")->Value(), 1);
}

TEST_F(Widgets, ATextFieldTakesComposedTextUpToItsLengthAndKeepsTheBackKey) {
    TextInput* field = Get<TextInput>("field");
    int submits = 0, backs = 0;
    field->onSubmit = [&] { ++submits; };
    SetClick(screen, [&] { ++backs; }, Key::Escape);
    // The field has not been tapped yet, so this text must not reach it.
    pilot.Type("ignored");
    pilot.Tap("field");
    pilot.Type("[-]");
    Input::Post({.type = InputEvent::Type::Composition, .text = "よ"});
    // The key belongs to the text still being composed, so the closing bracket of "[-]" stays.
    pilot.Hit(Key::Backspace);
    pilot.Type("𠮷田");
    // The limit counts characters, not bytes: three are in, 𠮷 is the fourth and 田 no longer fits.
    EXPECT_EQ(field->Value(), "[-]𠮷");
    pilot.Hit(Key::Backspace);
    // Back ends the input and submits it; the screen's own Escape action must not run as well.
    pilot.Back();
    // Typed text is not read as markup: "[-]" would vanish from an ordinary label, but here it
    // shows as three glyphs.
    EXPECT_EQ(Get<Label>("label")->Layout().glyphs.size(), 3u);
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(backs, 0);
}

TEST_F(Widgets, LinesBreakAsTheirLanguageDoes) {
    EXPECT_EQ(LineStarts("alpha bravo charlie\ndelta", 75), "acd");
    // The width holds five full-size characters. That would end the first line after ち, but the
    // small ょ may not begin a line, so ち moves down with it: あいうえ / ちょっと、 / コーヒー.
    EXPECT_EQ(LineStarts("あいうえちょっと、コーヒー", 13 * 5), "あちコ");
    // A last line of one character and a stop takes a character from the line above; a Latin word does not.
    EXPECT_EQ(LineStarts("あいうえおかきくけこさ。", 13 * 5), "あかこ");
    EXPECT_EQ(LineStarts("あいうえお\nかきくけこさ。", 13 * 5), "あかこ");
    EXPECT_EQ(LineStarts("あいうえおかきくけこAB", 13 * 5), "あかA");
    // Japanese breaks after a phrase's particle rather than inside a word, unless that leaves a line too
    // short.
    EXPECT_EQ(LineStarts("九つの鐘が太陽を沈めた。", 13 * 6), "九太沈");
    // Breaking after the particle の would leave it alone on its line, so the line is filled
    // instead: の東西南北 / 中央線.
    EXPECT_EQ(LineStarts("の東西南北中央線", 13 * 5), "の中");
    EXPECT_EQ(LineStarts("相手のHPを減らす", 13 * 5), "相H減");
    EXPECT_EQ(LineStarts("とてもよくお似合い", 13 * 6), "とお");
}

TEST_F(Widgets, AnEllipsisTakesTheFaceOfTheWordsAroundIt) {
    Label* label = Get<Label>("story");
    const auto scriptOf = [&](const std::string& text, size_t index) {
        label->SetText(text);
        return label->Layout().glyphs.at(index).face.script;
    };
    // Six characters come first, so the two marks are glyphs 6 and 7. At the start of a text
    // nothing precedes the mark and the word after it decides.
    EXPECT_EQ(scriptOf("そのマントは……いえ", 6), Script::Japanese);
    EXPECT_EQ(scriptOf("そのマントは……いえ", 7), Script::Japanese);
    EXPECT_EQ(scriptOf("……いえ", 0), Script::Japanese);
    EXPECT_EQ(scriptOf("Well… yes", 4), Script::Latin);
}

TEST_F(Widgets, ALabelReadsMarkupShrinksAndReportsWhatItCannotShow) {
    Label* label = Get<Label>("story");
    label->SetText("[c][FF0000]a[-]iGold[b]");
    const auto& glyphs = label->Layout().glyphs;
    // The five are a, the icon and the three characters of "[b]", which is not a tag here and is
    // shown as written. Colour ended at [-], so glyph 3 has none.
    ASSERT_EQ(glyphs.size(), 5u);
    EXPECT_EQ(glyphs[0].symbol.color, Color::FromRgb(0xFF0000));
    EXPECT_EQ(glyphs[1].symbol.icon->name, "Icon_Gold");
    EXPECT_FALSE(glyphs[3].symbol.color);

    label->format.wrap = false;
    label->SetText(std::string(44, '0'));
    // Without wrapping, 44 digits fit only in a smaller size, which may not fall below 10. The 80
    // digits that follow are too many even then and are reported.
    EXPECT_THAT(label->Layout().fontSize, testing::AllOf(testing::Lt(13), testing::Ge(10)));
    label->SetText(std::string(80, '0') + "\U000F0000");
    pilot.Step(20);
    ExpectErrors({"story overflows", "Not found glyph"});
}

TEST_F(Widgets, TheTypewriterFinishesOnce) {
    int finished = 0;
    Typewriter* typewriter = Get<Typewriter>("story");
    typewriter->onFinished = [&] { ++finished; };
    Get<Label>("story")->SetText("0123456789");
    typewriter->Restart();
    pilot.Step(5);
    EXPECT_FALSE(typewriter->IsFinished());
    pilot.Step(6);
    // Asked to finish after the text has had eleven steps; whichever of the two ends it, the
    // callback may come only once.
    typewriter->Finish();
    EXPECT_EQ(finished, 1);
}

TEST_F(Widgets, ALaterMoveTakesOverAndEndsExactly) {
    screen->position = {7, 0, 0};
    ValueTween::MoveFrom(screen, {0, 200, 0}, {.time = 2, .delay = 0.1f});
    // MoveFrom puts the node at its starting place at once, without waiting for the delay.
    EXPECT_EQ(screen->position.y, 200);
    const Handle<ValueTween> later =
        ValueTween::MoveTo(screen, {0.1f, 0.3f, 0}, {.time = 0.2f, .delay = 0.5f});
    pilot.Step(60);
    EXPECT_FALSE(later);
    // The later move ends after 0.7 seconds, the earlier one would after 2.1. Equality is exact,
    // so the last frame has to set the target itself and not a sum of small steps.
    EXPECT_EQ(screen->position, Vec3(0.1f, 0.3f, 0));
}

TEST_F(Widgets, ClipsPlayTheirCountAndGiveThePartsBack) {
    Node* puppet = Show("Puppet");
    auto* anim = puppet->GetComponent<SpriteAnim>();
    const Node* arm = puppet->Find("Arm");
    const Sprite* held = puppet->Find("Held")->GetComponent<Sprite>();
    pilot.Step(13);
    EXPECT_EQ(arm->WorldPosition(), Vec2(5, 3));

    std::vector<std::string> heard;
    anim->onUserData = [&](SpriteAnim&, const std::string& text) { heard.push_back(text); };
    anim->onPlayEnd = [&] { heard.push_back("end"); };
    anim->Play("Swing_Equip01", {.times = 2});
    pilot.Step(20);
    // The clip's own text is heard in each of the two rounds, the end only after both.
    EXPECT_THAT(heard, ElementsAre("SE:Swing", "SE:Swing", "end"));
    EXPECT_EQ(arm->pose.angle, 90);
    EXPECT_EQ(arm->WorldPosition(), Vec2(5, 0));
    EXPECT_EQ(held->ImageName(), "Spark");

    // A start and speed far past the clip's end have to give its last pose at once, with no frame
    // stepped. The plain clip also gives the held part its own image back.
    anim->Play("Swing", {.startFrame = 99999, .speed = 99999});
    EXPECT_EQ(arm->pose.angle, 90);
    EXPECT_EQ(held->ImageName(), "Dot");
    EXPECT_TRUE(anim->SetInstance("Slot", "Tests/Puppet")->GetComponent<SpriteAnim>()->IsPlaying());
    anim->Play("Dance");
    ExpectErrors({"Not found animation Dance"});
}

}  // namespace
}  // namespace Ombrisel2
