/*
 * Packs small bundles, serves them from a local server and checks how the manager finds,
 * downloads, caches and reports them. Each load replaces the manager and returns just the files
 * asked for in that load, so a test can read the download order and the use of the cache from one
 * list. The clock is moved by hand where a test needs fresh downloads. A separate test damages an
 * archive at chosen places and opens it without a manager.
 */
#include "core/bundle/AssetBundle.h"
#include "core/bundle/AssetBundleManager.h"
#include "core/bundle/BundleFormat.h"
#include "core/sound/SEPlayer.h"
#include "engine/base/Files.h"
#include "support/LoopbackServer.h"
#include "support/ServicesTest.h"

namespace Ombrisel2 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

class Bundles : public ServicesTest {
protected:
    Bundles() {
        Pack::WriteOutput(scratch.path / "FigureMaster.txt", "rows");
        Pack::PackBundle({bundles / "master", scratch.path / "FigureMaster.txt"});
        // This bundle and the next both hold an asset named twin, which shows that the one listed
        // first wins.
        WriteBundle("bgm", {{"twin.txt", "first"}});
        WriteBundle("se", {{"sub/foo.wav", "foo"}, {"twin.wav", "second"}});
        Pack::PackBundleIndex({bundles / "Android", bundles / "bgm", bundles / "se", bundles / "master"});
        bundleSettings->assetServer = server.url;
        bundleSettings->onMasterUnreadable = [this](const std::string&) { ++fatalErrors; };
    }

    /// Loads with a new manager, and gives the files that it asked the server for.
    std::vector<std::string> Load(bool packaged) {
        Destroy(AssetBundleManager::instance());
        Step();
        const size_t earlier = server.Requests().size();
        bundleSettings->packaged = packaged;
        manager = Add<AssetBundleManager>();
        EXPECT_TRUE(AssetBundleManager::isLoading());
        Await([] { return !AssetBundleManager::isLoading(); });

        std::vector<std::string> asked;
        for (const httplib::Request& request : server.Requests()) {
            EXPECT_TRUE(request.has_param("Time"));
            asked.push_back(request.path.substr(serverFolder.size()));
        }
        // The server keeps the requests of earlier loads too, so those counted before this load
        // are cut from the front.
        asked.erase(asked.begin(), asked.begin() + earlier);
        return asked;
    }

    // Declared before the server, whose handler reads it, so that it is built first and destroyed
    // last.
    const std::string serverFolder = "/assetbundles/ombrisel2/develop/Android/";
    LoopbackServer server{[this](const httplib::Request& request, httplib::Response& response) {
        // Files are read at each request, so a bundle that a test damages or removes is served in
        // that state from then on.
        const auto bytes = Files::Read(bundles / request.path.substr(serverFolder.size()));
        response.status = bytes && request.path.starts_with(serverFolder) ? 200 : 404;
        response.body = bytes.value_or("Not found");
    }};
    AssetBundleManager* manager = nullptr;
    int fatalErrors = 0;
};

TEST_F(Bundles, PackagedAssetsAreFoundByTheirBareNames) {
    EXPECT_THAT(Load(true), IsEmpty());
    EXPECT_EQ(manager->maxAssetBundles, 0);
    EXPECT_FALSE(manager->dispLoading);

    std::vector<std::string> delivered;
    // Names are matched without case, folder or extension: FOO finds sub/foo.wav. The absent one
    // never calls back, so three of the four are delivered and two errors are logged.
    for (const char* name : {"FOO", "figuremaster", "Absent", "twin"}) {
        manager->StartRoutine(
            AssetBundleManager::LoadAssetAsync(name, [&](std::string bytes) { delivered.push_back(bytes); }));
    }
    Step();
    EXPECT_THAT(delivered, ElementsAre("foo", "rows", "first"));
    EXPECT_THAT(errors.lines, ElementsAre("Not found assetbundle data absent", "Error assetbundle absent"));
    EXPECT_EQ(fatalErrors, 0);
}

TEST_F(Bundles, OnlyAnUnreadableMasterIsFatalOnEitherRoad) {
    std::filesystem::remove(bundles / "bgm");
    Pack::WriteOutput(bundles / "se", "no archive");
    for (const bool packaged : {true, false}) {
        errors.lines.clear();
        Load(packaged);
        EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("bgm"), HasSubstr("se")));
        EXPECT_THAT(AssetBundleManager::LoadAsset("figuremaster"), Optional(std::string("rows")));
    }
    EXPECT_EQ(fatalErrors, 0);

    std::filesystem::resize_file(bundles / "master", 40);
    // A second later the bundles are downloaded anew; at the same time the downloading load would
    // find the undamaged master of the loop above in the cache.
    now += std::chrono::seconds(1);
    Load(true);
    Load(false);
    EXPECT_EQ(fatalErrors, 2);
    bundleSettings->assetServer = "http://127.0.0.1:1";
    Load(false);
    EXPECT_EQ(fatalErrors, 3);
}

TEST_F(Bundles, DownloadsFollowTheManifestAndAreCachedByAddress) {
    const auto everything = ElementsAre("crc.dat", "Android", "bgm", "se", "master");
    EXPECT_THAT(Load(false), everything);
    EXPECT_EQ(std::tuple(manager->currentAssetBundles, manager->maxAssetBundles, manager->progress,
                         manager->dispLoading),
              std::tuple(3, 3, 1.0f, true));

    // At an unchanged time the checksum list and the manifest are still fetched, but the three
    // bundles come from the cache.
    EXPECT_THAT(Load(false), ElementsAre("crc.dat", "Android"));
    EXPECT_FALSE(manager->dispLoading);
    EXPECT_THAT(AssetBundleManager::LoadAsset("foo"), Optional(std::string("foo")));

    now += std::chrono::seconds(1);
    EXPECT_THAT(Load(false), everything);
    EXPECT_THAT(errors.lines, IsEmpty());
}

TEST_F(Bundles, AWrongCrcCostsASecondDownloadAndABadListStopsNothing) {
    // The well-known check value of CRC-32 for these nine digits.
    EXPECT_EQ(BundleFormat::Crc("123456789"), 0xCBF43926);
    // The first two sums are valid numbers that do not match, so both bundles are fetched twice,
    // and bgm is used all the same. 4294967296 is 2 to the 32nd, one too large for 32 bits, so
    // that entry is reported and master is fetched once.
    Pack::WriteOutput(bundles / "crc.dat", "bgm:4294967295,se:0,nonsense,master:4294967296");
    EXPECT_THAT(Load(false), ElementsAre("crc.dat", "Android", "bgm", "bgm", "se", "se", "master"));
    EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("nonsense"), HasSubstr("master:")));
    EXPECT_THAT(AssetBundleManager::LoadAsset("twin"), Optional(std::string("first")));
}

TEST_F(Bundles, AManifestCannotNameAFileOutsideTheCache) {
    const Pack::ArchiveEntry manifest{BundleFormat::manifestPath, "../savedata.dat\nmaster\n"};
    Pack::WriteArchive(bundles / "Android", {&manifest, 1});
    // The name that climbs out of the folder is skipped without a request, and the line after it
    // still counts.
    EXPECT_THAT(Load(false), ElementsAre("crc.dat", "Android", "master"));
}

/// Where a record of an archive first lies, by its signature.
size_t Find(const std::string& bytes, std::string_view signature) {
    const size_t at = bytes.find(signature);
    EXPECT_NE(at, std::string::npos);
    return at;
}

TEST(Archive, ADamagedArchiveIsRefusedWithoutReadingPastItsEnd) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "bundle";
    const std::array<Pack::ArchiveEntry, 2> entries{
        {{"a.txt", "alpha"}, {"sub/b.txt", std::string(3000, 'b')}}};
    Pack::WriteArchive(file, entries);
    const std::string good = *Files::Read(file);
    // The first directory record belongs to a.txt, so the entry damage below is aimed at that
    // asset. The packed contents are plain letters and cannot hold a signature by chance.
    const size_t directory = Find(good, "PK\1\2");
    const size_t end = Find(good, "PK\5\6");

    const auto b = AssetBundle::Open(file);
    ASSERT_TRUE(b);
    EXPECT_THAT(b->AssetPaths(), ElementsAre("a.txt", "sub/b.txt"));
    EXPECT_THAT(b->ReadAsset("a.txt"), Optional(std::string("alpha")));
    EXPECT_THAT(b->ReadAsset("sub/b.txt"), Optional(std::string(3000, 'b')));
    EXPECT_EQ(b->ReadAsset("c.txt"), std::nullopt);

    // Of two entries with one name, the first is read, as the first key of a name is the one kept.
    const std::array<Pack::ArchiveEntry, 2> twins{{{"a.txt", "alpha"}, {"b.txt", "bravo"}}};
    Pack::WriteArchive(file, twins);
    std::string renamed = *Files::Read(file);
    // A name stands both before its data and in the directory, and both must change. The new name
    // is as long as the old, so no offset moves, and each pass removes one old name, which ends
    // the loop.
    for (size_t at; (at = renamed.find("b.txt")) != std::string::npos;) renamed.replace(at, 5, "a.txt");
    Files::WriteSafely(file, renamed);
    const auto twin = AssetBundle::Open(file);
    ASSERT_TRUE(twin);
    EXPECT_THAT(twin->AssetPaths(), ElementsAre("a.txt", "a.txt"));
    EXPECT_THAT(twin->ReadAsset("a.txt"), Optional(std::string("alpha")));

    // Damage that hides the directory refuses the archive as a whole; damage to one entry lets it
    // open and shows when that asset is opened.
    enum Outcome { NoArchive, NoAsset };
    using Bytes = std::vector<uint8_t>;
    // Numbers in the archive put the low byte first: ff ff 00 00 moves the directory to 65535,
    // beyond the end of this far smaller file, and 9, 0 claims nine entries where there are two.
    const struct {
        const char* what;
        size_t at;
        Bytes put;
        Outcome outcome;
    } cases[] = {
        {"empty", 0, {}, NoArchive},
        {"cut short", good.size() - 5, {}, NoArchive},
        {"not an archive", 0, Bytes(good.size(), 'x'), NoArchive},
        {"directory past its end", end + 16, {0xff, 0xff, 0, 0}, NoArchive},
        {"more entries than it holds", end + 8, {9, 0, 9, 0}, NoArchive},
        {"compressed", directory + 10, {8}, NoAsset},
        {"larger than the archive", directory + 20, {0, 0, 0, 0x7f, 0, 0, 0, 0x7f}, NoAsset},
        {"header past the end", directory + 42, {0, 0, 0, 0x7f}, NoAsset},
        {"no header where it points", 0, {'P', 'K', 7, 8}, NoAsset},
    };
    for (const auto& [what, at, put, outcome] : cases) {
        SCOPED_TRACE(what);
        // An empty piece cuts the archive short there.
        std::string damaged = put.empty() ? good.substr(0, at) : good;
        std::copy(put.begin(), put.end(), damaged.begin() + static_cast<std::ptrdiff_t>(at));
        Files::WriteSafely(file, damaged);
        const auto bundle = AssetBundle::Open(file);
        if (outcome == NoArchive) {
            EXPECT_FALSE(bundle);
        } else {
            ASSERT_TRUE(bundle);
            EXPECT_EQ(bundle->OpenAsset("a.txt"), nullptr);
        }
    }
}

TEST_F(Bundles, SoundsAreDroppedWhileTheyLoad) {
    Add<SEPlayer>();
    Add<AssetBundleManager>();
    // No frame has run since the manager was added, so it is still loading; the sounds are refused
    // without an error in the log.
    EXPECT_FALSE(SEPlayer::Play("foo"));
    EXPECT_FALSE(SEPlayer::PlayJingle("foo"));
    EXPECT_THAT(errors.lines, IsEmpty());
}

}  // namespace
}  // namespace Ombrisel2
