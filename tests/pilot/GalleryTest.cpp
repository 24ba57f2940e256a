#include "data/global/BinChecker.h"
#include "engine/backend/Desktop.h"
#include "engine/base/Files.h"
#include "pilot/TemporaryFolder.h"
#include "support/Process.h"

namespace Ombrisel2 {
namespace {

namespace fs = std::filesystem;

TEST(GalleryOfAGameThatEndsItself, StopsWithTheGamesStatusRatherThanFollowingWhatItNeverMade) {
    // The battle's first wing places a figure, whose effect is then refused; it went on to read a hand that
    // the halted battle never dealt.
    const std::string path = "Prefabs/Effects/Effect_FigureLevelUp.xml";
    const TemporaryFolder folder;
    const fs::path built = Desktop::ResourceFolder();
    ASSERT_EQ(
        Process(fmt::format("cp -rs '{}' '{}'", built.string(), (folder.path / "resources").string())).Wait(),
        0);
    fs::copy_file(built.parent_path() / "pilot", folder.path / "pilot");
    std::string layout = Files::Read(built / path).value();
    const size_t at = layout.find("<Particles ");
    ASSERT_NE(at, layout.npos);
    fs::remove(folder.path / "resources" / path);
    Files::WriteSafely(folder.path / "resources" / path, layout.replace(at, 10, "<Particlesx"));

    Process pilot(fmt::format("'{}' gallery '{}' 2>/dev/null", (folder.path / "pilot").string(),
                              (folder.path / "shots").string()));
    const std::string report = pilot.ReadAll();
    EXPECT_EQ(pilot.Wait(), 1);
    EXPECT_THAT(report, testing::HasSubstr(fmt::format("\"game_exit_status\":{}", BinChecker::exitStatus)));
    EXPECT_THAT(report, testing::HasSubstr(path + ":2: unknown component <Particlesx>"));
}

}  // namespace
}  // namespace Ombrisel2
