/*
 * Feeds small scripts to CompileStory and compares the CSV rows that come out, or the message of
 * the error that it throws. Compile is the way in for each test: it writes the script to a folder
 * of its own, fills a fresh Content with the few rows that scripts may refer to, and hands back
 * the scene, event and text tables. Nothing is shared between calls, so text ids start again at
 * 500000 each time.
 */
#include <unistd.h>

#include "pack/content/Story.h"

namespace Ombrisel2::Pack {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Compiles a script, in which `T` after a colon stands for a text, against two characters and one tune.
CsvFiles Compile(std::string script) {
    // The search goes on from the same place after a replacement. That ends, because the text put
    // in holds no ": T" of its own.
    for (size_t at = 0; (at = script.find(": T", at)) != script.npos;)
        script.replace(at, 3, ": ja | Hi, you | sc | tc");
    // The process id keeps test processes that run side by side out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("story-test-" + std::to_string(getpid()));
    WriteOutput(folder / "a.txt", script);
    // A shared_ptr calls its deleter even for a null pointer, so the folder also goes when the
    // compiler throws.
    const std::shared_ptr<void> cleanUp(nullptr, [&](void*) { std::filesystem::remove_all(folder); });

    Content content;
    content.texts.Add({}, 1, {"a", "b", "c", "d"});
    for (const auto& [id, face] : {std::pair{"1", "Wren"}, std::pair{"24", "Corvin"}}) {
        content.tables.at("charactermaster").Add({}, {{"id", id}, {"name", "1"}, {"face", face}});
    }
    content.tables.at("bgmmaster")
        .Add({}, {{"id", "3"}, {"name", "A Tune"}, {"loopStart", "0"}, {"loopEnd", "0"}, {"file", "Boss"}});
    CompileStory(folder, content);
    content.references.Check();
    return {{"scenes", content.tables.at("cutscenemaster").ToCsv()},
            {"events", content.tables.at("eventmaster").ToCsv()},
            {"texts", content.texts.ToCsv()}};
}

TEST(Story, SpeakersAlternateWindowsAndTitledScenesAreListed) {
    // The title takes text 500000 and the lines follow in order. Wren keeps window 2 for both
    // lines and Corvin gets window 1. Both have spoken, so two 16 rows come before the note;
    // below, where Wren alone speaks, there is one.
    const CsvFiles files = Compile("scene 11021: T\nBGM Boss\nWren: T\nWren: T\nCorvin: T\nnote: T\n");
    EXPECT_EQ(files.at("scenes"),
              "11021,0,12,Boss,0\n"
              "11021,0,2,1,500001\n"
              "11021,0,2,1,500002\n"
              "11021,0,1,24,500003\n"
              "11021,0,16,1,\n"
              "11021,0,16,3,\n"
              "11021,0,14,130,500004\n");
    EXPECT_EQ(files.at("events"), "11021,102,500000,1,,0,0\n");
    // The comma of "Hi, you" comes out as a tab, so it does not split the column.
    EXPECT_THAT(files.at("texts"), HasSubstr("500004,ja,Hi\t you,sc,tc\n"));
}

TEST(Story, AnswersFollowTheirQuestionDirectlyAndLabelsBecomeSections) {
    // Sections are numbered by the order of the labels, not of the answers: yes is 1 and no is 2,
    // although no is offered first. AppearEnemy no therefore also becomes 2.
    const CsvFiles files = Compile(
        "scene 5\nWren: T\nask: T\nanswer no: T\nanswer yes: T\n"
        "label yes\nAppearEnemy no 101\nGold 5\nlabel no\n");
    EXPECT_EQ(files.at("scenes"),
              "5,0,2,1,500000\n"
              "5,0,16,3,\n"
              "5,0,33,500001,2\n"
              "5,0,34,500002,2\n"
              "5,0,34,500003,1\n"
              "5,1,0,,\n"
              "5,1,31,2,101\n"
              "5,1,17,5,0\n"
              "5,2,0,,\n");
    // A scene without a title gets no event row.
    EXPECT_EQ(files.at("events"), "");
}

TEST(Story, TheCastWalksOnFacingTheMiddle) {
    const std::string rows = Compile("scene 5\ncast Wren / Corvin\nCorvin Nod: T\n").at("scenes");
    EXPECT_THAT(rows, HasSubstr("5,0,3,-120:0:0:Wren,Wren\n5,0,5,Wren,Walk:0\n5,0,4,Wren,-28:0:0:0.6\n"));
    EXPECT_THAT(rows, HasSubstr("5,0,3,120:0:0:Corvin,Corvin\n5,0,15,Corvin,1\n"));
    // Corvin is the first to speak here and so gets window 2, which Wren had above: the window
    // follows the order of speaking, not the character.
    EXPECT_THAT(rows, HasSubstr("5,0,5,Corvin,Nod:1:Idle:0\n5,0,2,24,500000\n"));
}

TEST(Story, FaultsNameTheirLine) {
    // A fault is told at the line that uses a name, even where the whole script must be read to
    // find it. Labels belong to their scene, so the one in scene 6 does not serve scene 5, and
    // after a label that AppearEnemy leads to, the cast has to be set again.
    const std::pair<const char*, const char*> cases[]{
        {"Wren: T", "a.txt:1: error: a scene begins"},
        {"scene 5\nDance", "a.txt:2: error: there is no command Dance"},
        {"scene 5\nRobin: T", "a.txt:2: error: there is no character Robin"},
        {"scene 5\nWren: only | two", "a.txt:2: error: a text is four languages"},
        {"scene 5\nWait soon", "a.txt:2: error: \"soon\" is not a number"},
        {"scene 5\nIfGold 5", "a.txt:2: error: a parameter is missing"},
        {"scene 5\nEventFlagIf Door=1 5", "a.txt:2: error: \"Door=1\" is not a test"},
        {"scene 5\nSubIdJump away\nscene 6\nlabel away", "a.txt:2: error: there is no label away"},
        {"scene 5\nGoToCutScene 6", "a.txt:2: error: there is no cutscenemaster 6"},
        {"scene 5\nEnd\nscene 5\nEnd", "a.txt:3: error: scene 5 is already at"},
        {"scene 5\nask: T\nEnd", "a.txt:2: error: a question needs"},
        {"scene 5\ncast Wren\nWren Moonwalk: T", "a.txt:3: error: there is no clip Moonwalk"},
        {"scene 5\ncast Wren\nlabel a\nAppearEnemy a 1\nWren Nod: T",
         "a.txt:5: error: \"Wren\" is not on the stage"},
        {"scene 10010: T\nGetEquip 41", "a.txt:2: error: GetEquip would act again"},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_THAT([&] { Compile(script); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)))
            << script;
    }
}

}  // namespace
}  // namespace Ombrisel2::Pack
