/*
 * Saves, loads and damages the game's save file inside a temporary folder and checks what is left
 * on disk, in memory and on standard error. The fixture plays a late game into the shared
 * saveData, and each test then writes, edits or breaks the file before it calls Save or Load
 * again. Two channels report trouble: lines on standard error, which are captured, and logged
 * errors, which TakeErrors hands over. NoSaveQuit is the global that tells a refused save, which
 * must stay untouched, from one that a new game may replace.
 */
#include <csignal>
#include <thread>

#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/save/SaveFile.h"
#include "data/save/SaveJson.h"
#include "data/save/WordForm.h"
#include "engine/base/Files.h"
#include "engine/scene/Engine.h"
#include "pilot/TemporaryFolder.h"
#include "support/LateGame.h"

namespace Ombrisel2 {
namespace {

using namespace testing;

class SaveStorageTest : public DataTest {
protected:
    SaveStorageTest() {
        // The scenes are empty, since saving and resuming are tested here by the scene's name
        // alone.
        for (const char* name : {"Title", "Menu", "Battle"}) engine.AddScene(name, [](Node*) {});
        // This sets the gold to 123456, which later tests expect to find unchanged after a refused
        // load.
        PlayToLateGame(*this, 3, 4);
        Enter("Menu");
    }

    void Enter(const std::string& scene) {
        engine.LoadScene(scene);
        // The step lets the requested scene take over before a test saves or loads in it.
        engine.Step();
    }

    /// The file of the live save with a member changed and its checksum made again, as an editor makes it.
    std::string Edited(const std::string& pointer, const nlohmann::ordered_json& value) const {
        // Only the one member changes: ordered_json keeps the members in their written order, and
        // at() throws for a pointer that leads nowhere, so a mistyped path fails the test instead
        // of adding a member. The hash inside the JSON stays the old one unless the pointer names
        // it.
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(SaveJson::Write(saveData));
        json.at(nlohmann::ordered_json::json_pointer(pointer)) = value;
        return WordForm::ScrambleToBytes(json.dump(), 5);
    }

    // The numbers count up from 1, so the first copy stands beside the save as
    // savedata.dat.unverified-1.
    static std::filesystem::path Copy(int number) {
        return SaveData::filePath().string() + ".unverified-" + std::to_string(number);
    }

    // The folder must be declared before the engine, whose initializer reads its path. Members are
    // destroyed in reverse, so the folder also outlives the engine.
    TemporaryFolder home;
    Engine engine{{.dataFolder = home.path}};
};

TEST_F(SaveStorageTest, OnlyTheMenuAndTheBattleSaveUnforced) {
    Enter("Title");
    EXPECT_FALSE(SaveData::Save());
    // With no file there yet, Load returns false but leaves NoSaveQuit off, so the forced save
    // below can still write.
    EXPECT_FALSE(SaveData::Load());
    EXPECT_FALSE(NoSaveQuit);
    EXPECT_TRUE(SaveData::Save(true));
    EXPECT_TRUE(std::filesystem::exists(home.path / "savedata.dat"));
    Enter("Battle");
    EXPECT_TRUE(SaveData::Save());
}

// Both flags are needed to resume in the battle; either one alone leads to the menu. The unforced
// save works in each round because the round before ended in the menu or the battle.
TEST_F(SaveStorageTest, AGameResumesInItsBattleOrElseInTheMenu) {
    for (const auto [isPlay, isBattle, scene] :
         {std::tuple{true, true, "Battle"}, {true, false, "Menu"}, {false, true, "Menu"}}) {
        saveData.sugorokuData.isPlay = isPlay;
        saveData.sugorokuData.isBattle = isBattle;
        SaveData::Save();
        Enter("Title");
        SaveData::LoadFlow();
        engine.Step();
        EXPECT_EQ(engine.SceneName(), scene);
    }
}

TEST_F(SaveStorageTest, TheLockSavesTheFirstSnapshotWithItsCutScene) {
    saveData.sugorokuData.cutScenePlayIndex = 12;
    saveData.sugorokuData.cutSceneCommand = SugorokuData::CutSceneCommand::Battle;
    // The first lock takes the snapshot while the gold is still 123456. Locking again after the
    // gold became 1 must not replace it, so Save writes the older state and Load brings back
    // 123456.
    SaveData::SetLockSave(true);
    saveData.playerData.SetGold(1);
    SaveData::SetLockSave(true);
    SaveData::Save();

    ASSERT_TRUE(SaveData::Load());
    EXPECT_FALSE(SaveData::lockSave());
    EXPECT_EQ(saveData.playerData.Gold(), 123456);
    EXPECT_EQ(saveData.sugorokuData.cutScenePlayIndex, 12);
    EXPECT_EQ(saveData.sugorokuData.cutSceneCommand, SugorokuData::CutSceneCommand::Battle);
}

TEST_F(SaveStorageTest, AFailedWriteKeepsTheOldFile) {
    SaveData::Save();
    const std::optional<std::string> before = Files::Read(SaveData::filePath());
    // A folder under the temporary name cannot be opened as a file, so the write fails before it
    // could touch the real save.
    std::filesystem::create_directory(home.path / "savedata.dat.tmp");
    EXPECT_FALSE(SaveData::Save());
    EXPECT_EQ(Files::Read(SaveData::filePath()), before);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot write")));
}

// Each fault is made twice, so a report that came only for the first failure would fail here. The
// first fault also needs the failed save to remove its temporary file, or making the same link
// again would throw.
TEST_F(SaveStorageTest, EveryFailedWriteIsToldOnStandardErrorWithItsReason) {
    const std::filesystem::path file = SaveData::filePath();
    const std::pair<std::function<void()>, std::string> faults[] = {
        {[&] { std::filesystem::create_symlink("/dev/full", file.string() + ".tmp"); }, "No space left"},
        // Root writes through a read-only bit, but not through a file that stands where the folder should.
        {[&] {
             std::filesystem::remove_all(home.path);
             Files::WriteSafely(home.path.string() + "-", "");
             std::filesystem::rename(home.path.string() + "-", home.path);
         },
         "Not a directory"},
        // The open in the folder would find nothing there; the making of the folder says why.
        {[&] {
             std::filesystem::remove_all(home.path);
             std::filesystem::create_directory_symlink(home.path.string() + "-gone", home.path);
         },
         "File exists"},
    };
    for (const auto& [breakIt, reason] : faults) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            breakIt();
            testing::internal::CaptureStderr();
            EXPECT_FALSE(SaveData::Save()) << reason;
            EXPECT_THAT(testing::internal::GetCapturedStderr(),
                        AllOf(HasSubstr("could not be saved"), HasSubstr(file.string()), HasSubstr(reason)));
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot write")));
            // is_directory follows links, so it is false both for the plain file and for the link
            // that leads nowhere; remove then takes away the link itself. Without this the folder
            // could not be made again after the loop.
            if (!std::filesystem::is_directory(home.path)) std::filesystem::remove(home.path);
        }
    }
    std::filesystem::create_directory(home.path);
    EXPECT_TRUE(SaveData::Save());
}

// Two rounds put an edited file in place, load it and then save a new game over it. The first edit
// changes the gold under an old hash, the second the hash itself, so both files are readable but
// fail the hash check.
TEST_F(SaveStorageTest, AnEditedSaveIsKeptBesideItBeforeTheNewGameReplacesIt) {
    const std::string file = SaveData::filePath().string();
    constexpr auto ownerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    // Both edits are made from the live late game before the loop starts to replace it.
    const std::string edits[] = {Edited("/playerData/gold/_Value", 999999),
                                 Edited("/hash", std::string(64, '0'))};
    for (int number = 1; number <= 2; ++number) {
        const std::string& edited = edits[number - 1];
        Files::WriteSafely(file, edited);
        // A file that only its owner may read stays so in its copy.
        if (number == 2) std::filesystem::permissions(file, ownerOnly);
        Enter("Title");
        testing::internal::CaptureStderr();
        EXPECT_FALSE(SaveData::Load());
        EXPECT_EQ(
            testing::internal::GetCapturedStderr(),
            fmt::format("{}: the save {} does not match its hash, so a new game begins; the old file is "
                        "kept as {}\n",
                        program_invocation_short_name, file, Copy(number).string()));
        EXPECT_FALSE(NoSaveQuit);
        // The refused file holds 999999 in the first round, so 123456 shows that none of it
        // reached the live data.
        EXPECT_EQ(saveData.playerData.Gold(), 123456);

        // The new game's first save.
        InitializeDefault();
        Enter("Menu");
        ASSERT_TRUE(SaveData::Save());
        EXPECT_NE(Files::Read(file), edited);
        // The new game has replaced the live data, and the next round expects the late game's gold
        // again.
        PlayToLateGame(*this, 3, 4);
    }
    EXPECT_EQ(Files::Read(Copy(1)), edits[0]);
    EXPECT_EQ(Files::Read(Copy(2)), edits[1]);
    EXPECT_EQ(std::filesystem::status(Copy(2)).permissions(), ownerOnly);

    // The same file again, as when the game is closed at the title, is kept once.
    Files::WriteSafely(file, edits[1]);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveData::Load());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("kept already as " + Copy(2).string()));
    // The bytes equal those of the second copy, so Load names that one and makes no third.
    EXPECT_FALSE(std::filesystem::exists(Copy(3)));
}

// Load has to keep a copy before a new game may begin. When the copy fails, it sets NoSaveQuit,
// and then even a forced save is refused, so the player's only file survives.
TEST_F(SaveStorageTest, AnEditedSaveThatCannotBeCopiedEndsTheGameAndStays) {
    const std::string file = SaveData::filePath().string();
    const std::string edited = Edited("/playerData/gold/_Value", 999999);
    Files::WriteSafely(file, edited);
    // Root writes through a read-only folder, but no process writes past its size limit, which leaves room
    // for the line.
    constexpr rlim_t mostBytes = 1024;
    // If the edited save fitted within the limit, the copy would succeed and the test would prove
    // nothing.
    ASSERT_GT(edited.size(), mostBytes);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered. An ordinary process may raise it again up to the hard limit,
    // but could not raise a lowered hard limit.
    const rlimit small{.rlim_cur = mostBytes, .rlim_max = limit.rlim_max};
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with the error that is told as "File too large".
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    testing::internal::CaptureStderr();
    const bool loaded = SaveData::Load();
    const std::string told = testing::internal::GetCapturedStderr();
    // The limit and the handler go back before the checks, so that the output of a failing check
    // is not cut short by them.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(loaded);
    EXPECT_THAT(told, AllOf(StartsWith(fmt::format("{}: the save {} does not match its hash, and no copy",
                                                   program_invocation_short_name, file)),
                            HasSubstr("File too large"), HasSubstr("move it away")));
    EXPECT_EQ(std::ranges::count(told, '\n'), 1);
    EXPECT_TRUE(NoSaveQuit);
    EXPECT_FALSE(SaveData::Save(true));
    EXPECT_EQ(Files::Read(file), edited);
    EXPECT_FALSE(std::filesystem::exists(Copy(1)));
}

TEST_F(SaveStorageTest, AnUnreadableSaveIsRefusedWithItsReasonAndStays) {
    std::string damaged = SaveFile::Encode(saveData);
    // One flipped bit is enough to break the checksum over the words. The other cases are
    // scrambled anew with a fitting checksum, so they get past it to the later checks.
    damaged[9] ^= 1;
    const std::pair<std::string, std::string> cases[] = {
        {damaged, "its words do not add up to its checksum"},
        {WordForm::ScrambleToBytes("{\"playerData\":", 5), "it holds no save's JSON"},
        // Of the tables, as an update may change them.
        {Edited("/characterDataList/characterData/0/characterId", 999), "charactermaster has no row 999"},
        {Edited("/sugorokuData/party/1", 99), "character 99 is not among the player's characters"},
        {Edited("/questDataList/questData/0/questLevel", 99), "quest level 99 is outside 0 to 9"},
        {Edited("/sugorokuData/sugorokuPosX", 99), "column 99 is outside 0 to 29"},
    };
    const std::string file = SaveData::filePath().string();
    for (const auto& [bytes, reason] : cases) {
        Files::WriteSafely(file, bytes);
        // A refused load sets this, so without the reset a case could pass on the flag left by the
        // one before.
        NoSaveQuit = false;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(SaveData::Load());
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  fmt::format("{}: the save {} cannot be read ({}); move it away to start a new game.\n",
                              program_invocation_short_name, file, reason));
        EXPECT_TRUE(NoSaveQuit) << reason;
        EXPECT_FALSE(SaveData::Save(true)) << reason;
        EXPECT_EQ(Files::Read(file), bytes) << reason;
    }
}

// A child process swaps two valid saves without end while the parent kills it after a growing
// delay, from 0 to 14750 microseconds in steps of 250. Whatever the moment, the file must hold one
// whole save and never a mixture or a part.
TEST_F(SaveStorageTest, AKillAtAnyPointOfAWriteLeavesTheOldSaveOrTheNew) {
    // The child does nothing but write, so that the kills fall inside the writing and not the encoding.
    const std::string older = SaveFile::Encode(saveData);
    saveData.playerData.SetGold(7);
    const std::string newer = SaveFile::Encode(saveData);
    ASSERT_TRUE(Files::WriteSafely(SaveData::filePath(), older));

    for (int round = 0; round < 60; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no way out, so the child never returns into the test framework and runs
            // no checks of its own.
            for (bool flip = true;; flip = !flip)
                Files::WriteSafely(SaveData::filePath(), flip ? newer : older);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(250 * round));
        kill(child, SIGKILL);
        // Waiting for the child makes sure that it is gone before the file is read, and leaves no
        // zombie behind.
        waitpid(child, nullptr, 0);

        // A killed child cannot tidy up, so the next round writes into the folder just as it was
        // left.
        const std::optional<std::string> left = Files::Read(SaveData::filePath());
        ASSERT_TRUE(left == older || left == newer) << "round " << round;
    }
    EXPECT_TRUE(SaveData::Load());
}

}  // namespace

}  // namespace Ombrisel2
