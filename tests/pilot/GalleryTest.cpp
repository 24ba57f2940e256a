#include "data/global/BinChecker.h"
#include "engine/backend/Desktop.h"
#include "engine/base/Files.h"
#include "pilot/TemporaryFolder.h"
#include "support/Process.h"

namespace Ombrisel2 {
namespace {

namespace fs = std::filesystem;

TEST(GalleryOfALayoutThatTheCodeCannotUse, StopsNamingItRatherThanFollowingWhatWasNeverMade) {
    struct Case {
        std::string path, cut, put, error;
        /// 0 where the pilot's own call meets the fault, before the game does.
        int gameStatus;
    };
    const Case cases[] = {
        // The battle's first wing places a figure, whose effect is then refused; the wing went on to read a
        // hand that the halted battle never dealt.
        {"Prefabs/Effects/Effect_FigureLevelUp.xml", "<Particles ", "<Particlesx ",
         "Prefabs/Effects/Effect_FigureLevelUp.xml:2: unknown component <Particlesx>",
         BinChecker::exitStatus},
        // The game ends before it builds anything, and every wing went on to stage a screen in it.
        {"Ui/Button.xml", "<", "<node><", "Ui/Button.xml:", BinChecker::exitStatus},
        {"Prefabs/Menu/QuestMap.xml", R"(<QuestMapJob mapPlaceOffset="11 10" traveledPanelAlpha="0.35"/>)",
         "", "Prefabs/Menu/QuestMap.xml:1: 'QuestMap' has no <Screen>", 0},
    };
    const fs::path built = Desktop::ResourceFolder();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        const TemporaryFolder folder;
        const fs::path resources = folder.path / "resources";
        ASSERT_EQ(Process(fmt::format("cp -rs '{}' '{}'", built.string(), resources.string())).Wait(), 0);
        fs::copy_file(built.parent_path() / "pilot", folder.path / "pilot");
        std::string layout = Files::Read(built / test.path).value();
        const size_t at = layout.find(test.cut);
        ASSERT_NE(at, layout.npos);
        fs::remove(resources / test.path);
        Files::WriteSafely(resources / test.path, layout.replace(at, test.cut.size(), test.put));

        Process pilot(fmt::format("'{}' gallery '{}' 2>/dev/null", (folder.path / "pilot").string(),
                                  (folder.path / "shots").string()));
        const std::string report = pilot.ReadAll();
        EXPECT_EQ(pilot.Wait(), 1);
        EXPECT_THAT(report, testing::HasSubstr(test.error));
        const std::string status = fmt::format("\"game_exit_status\":{}", test.gameStatus);
        EXPECT_EQ(report.find(status) != report.npos, test.gameStatus != 0) << report;
    }
}

}  // namespace
}  // namespace Ombrisel2
