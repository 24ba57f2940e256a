/*
 * Tests the layers of a save file: 16-bit words with a seed and a checksum, JSON inside them, a
 * keyed hash that guards totals such as gold, and records that must fit the tables. Adopt replaces
 * saveData when the verdict is Good and leaves it alone in the refusals tested here. Broken words,
 * broken JSON or a record that fits no table give Unreadable, and a failed hash gives Edited. Most
 * tests spoil one layer and keep the words around it valid, so the verdict tells which check
 * answered.
 */
#include <nlohmann/json.hpp>

#include "data/save/Hmac.h"
#include "data/save/SaveFile.h"
#include "data/save/SaveJson.h"
#include "data/save/WordForm.h"
#include "support/LateGame.h"

namespace Ombrisel2 {
namespace {

using namespace testing;
using Json = nlohmann::ordered_json;
using SaveFile::Verdict;

// Wraps any text in valid words with a fixed seed, so that a refusal is due to the text and not to
// the checksum.
std::string Scramble(const std::string& text) {
    return WordForm::ScrambleToBytes(text, 77);
}

// Joins the keys in file order. This relies on ordered_json; plain json would sort them and hide a
// change of order.
std::string Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& member : object.items()) keys.push_back(member.key());
    return fmt::to_string(fmt::join(keys, " "));
}

// The words are seed, checksum, then one for each UTF-16 code unit. The bell is a surrogate pair,
// so this text makes 1 + 1 + 3 = 5 words.
TEST(WordForm, HasOneWordToACodeUnitBehindItsSeedAndChecksum) {
    // Changing these words makes every existing save unreadable.
    EXPECT_THAT(WordForm::C("a🔔", 1), ElementsAre(1, 50973, 52105, 32510, 31894));
    EXPECT_THAT(WordForm::C("", 9), ElementsAre(9, 0));
    // The low byte comes first. The length is passed because the expected string holds zero bytes.
    EXPECT_EQ(WordForm::ScrambleToBytes("", 0x0102), std::string("\x02\x01\0\0", 4));
    // The odd fifth byte makes no word and is dropped.
    EXPECT_THAT(WordForm::FromBytes("\x02\x01\xFE\xFF!"), ElementsAre(0x0102, 0xFFFE));
    // A part that is not a number becomes 0, and the last part, with no dash after it, is ignored.
    EXPECT_THAT(WordForm::StrToIntArray("3-x-65535-8"), ElementsAre(3, 0, 65535));
    EXPECT_EQ(WordForm::D(WordForm::StrToIntArray(WordForm::IntArrayToStr(WordForm::C("é鐘🔔", 65534)))),
              "é鐘🔔");
}

// Short keys are padded to the 64-byte block of SHA-256, while the 131-byte keys are hashed first,
// so both paths are covered.
TEST(Hmac, MatchesRfc4231) {
    EXPECT_EQ(HmacSha256Hex(std::string(20, '\x0b'), "Hi There"),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    EXPECT_EQ(HmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(HmacSha256Hex(std::string(20, '\xaa'), std::string(50, '\xdd')),
              "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe");
    EXPECT_EQ(
        HmacSha256Hex(std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First"),
        "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
    EXPECT_EQ(
        HmacSha256Hex(std::string(131, '\xaa'),
                      "This is a test using a larger than block-size key and a larger than block-size data. "
                      "The key needs to be hashed before being used by the HMAC algorithm."),
        "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2");
}

TEST(TransferCode, IsShownInFullWidth) {
    // The dash and the lower-case letter are dropped and the rest is widened.
    EXPECT_EQ(SaveData::ConvHalf("AZ-b09"), "ＡＺ０９");
}

class SaveFormatTest : public DataTest {
protected:
    SaveFormatTest() { PlayToLateGame(*this, 3, 4); }

    Json LiveJson() const { return Json::parse(SaveJson::Write(saveData)); }
    /// The file of the live save, with the member at a JSON pointer changed.
    std::string FileWith(const std::string& pointer, const Json& value) const {
        Json json = LiveJson();
        // at() throws for a path that is not there, so a mistyped pointer fails the test instead
        // of adding a member. The hash stays as it was, which is how an edit to a hashed total
        // gets noticed.
        json.at(Json::json_pointer(pointer)) = value;
        return Scramble(json.dump());
    }
};

TEST_F(SaveFormatTest, ALateSaveRoundTrips) {
    const std::string json = SaveJson::Write(saveData);
    const std::string bytes = SaveFile::Encode(saveData);
    // Two encodings of an unchanged save differ because the seed changes, so a round trip has to
    // be judged by its JSON and not by its bytes.
    EXPECT_NE(bytes, SaveFile::Encode(saveData));
    InitializeDefault();

    ASSERT_EQ(SaveFile::Adopt(bytes), Verdict::Good);
    EXPECT_EQ(SaveJson::Write(saveData), json);
    EXPECT_EQ(saveData.characterDataList.GetCharacterData(1)->troopData2.troopName, "𠮷の\"隊\"\\🔔");
    EXPECT_EQ(saveData.playerData.Gold(), 123456);
    // EXPECT_EQ allows no tolerance, so the float must be written with enough digits to come back
    // exactly.
    EXPECT_EQ(saveData.optionData.bgmVolume, 0.1f);
}

TEST_F(SaveFormatTest, MembersKeepTheirNamesAndOrder) {
    const Json json = LiveJson();
    EXPECT_EQ(Keys(json),
              "playerData sugorokuData unlockFigureData characterDataList itemDataList equipDataList "
              "questDataList questInfoList chapterDataList battleData optionData achievementData "
              "cutSceneFlagData turorialData hash");
    EXPECT_EQ(Keys(json["playerData"]["gold"]), "_Value rnd");
    EXPECT_NE(json["playerData"]["gold"]["_Value"], 123456);
    EXPECT_EQ(Keys(json["battleData"]["enemyCharacterData"]),
              Keys(json["characterDataList"]["characterData"][0]) + " enemyMasterId");
    EXPECT_EQ(json["battleData"]["panelObject"].dump(), R"({"list":[{"Key":7,"Value":2}]})");
    EXPECT_THAT(json.dump(), Not(HasSubstr(globalSetting.hashKey)));
}

TEST_F(SaveFormatTest, AnyDamagedWordMakesItUnreadable) {
    const std::string good = SaveFile::Encode(saveData);
    // With two bytes to a word, 0 hits the seed, 2 the checksum, 5 the first word of text and the
    // last offset its end.
    for (const size_t offset : {size_t{0}, size_t{2}, size_t{5}, good.size() - 1}) {
        std::string bytes = good;
        bytes[offset] ^= 1;
        EXPECT_EQ(SaveFile::Check(bytes), Verdict::Unreadable) << offset;
    }
    // Empty and cut-off files come first, then intact words around text that is not a save object.
    // The last one opens 100000 arrays, which a reader that recurses once per level may not
    // survive, so it must be refused without going that deep.
    for (const std::string& bytes : {std::string(), good.substr(0, 3), good.substr(0, good.size() / 2),
                                     Scramble(""), Scramble("[]"), Scramble(std::string(100000, '['))})
        EXPECT_EQ(SaveFile::Check(bytes), Verdict::Unreadable);
}

TEST_F(SaveFormatTest, EditedTotalsFailTheHashAndChangeNothing) {
    EXPECT_EQ(SaveFile::Adopt(FileWith("/playerData/gold/_Value", 1)), Verdict::Edited);
    EXPECT_EQ(SaveFile::Adopt(FileWith("/itemDataList/itemDataList/0/count/rnd", 1)), Verdict::Edited);
    EXPECT_EQ(SaveFile::Adopt(Scramble("{}")), Verdict::Edited);
    EXPECT_EQ(saveData.playerData.Gold(), 123456);

    // Encoded before the key changes, so the file itself is good and the new key alone makes it
    // fail.
    const std::string bytes = SaveFile::Encode(saveData);
    globalSetting.hashKey = "another key";
    EXPECT_EQ(SaveFile::Check(bytes), Verdict::Edited);
}

TEST_F(SaveFormatTest, AGoodHashDoesNotExcuseRecordsThatFitNoTable) {
    const std::string character = "/characterDataList/characterData/0/";
    // The record checks have to stop these, so the verdict is Unreadable and not Edited. Several
    // values sit one step outside a limit: 30 for a column of 0 to 29, 1 << 31 just past int, and
    // 256 just past eight bits.
    const std::pair<std::string, Json> faults[] = {
        {"/sugorokuData/party", Json::array({1, 2})},
        {"/sugorokuData/party/0", 0},
        {"/sugorokuData/party/1", 99},
        {"/sugorokuData/questLevel", 0},
        {"/sugorokuData/sugorokuPosX", 30},
        {"/sugorokuData/direction", 5},
        {"/sugorokuData/moveCount", 1LL << 31},
        {"/sugorokuData/isPlay", "yes"},
        {character + "characterId", 99},
        {character + "currentTroopIndex", 5},
        {character + "troopData/troopData/0/figureCount", Json::array()},
        {character + "troopData/troopData/0/figureCount/8", INT32_MAX},
        {"/unlockFigureData/unlockFigures/0/unlockedEquipLevel/2", -1},
        {"/questDataList/questData/0/panelInfo/0/y", -1},
        {"/questDataList/playedCutSceneDataList/0/cutScenePlayCount/0", 256},
        {"/battleData/characterId", 0},
        {"/battleData/trend", Json::array({1, 1, 1, 1})},
        {"/battleData/enemyCharacterData", nullptr},
    };
    // Column 29 passes, which shows that FileWith gives a good file and that 30 in the list fails
    // for its value.
    ASSERT_EQ(SaveFile::Check(FileWith("/sugorokuData/sugorokuPosX", 29)), Verdict::Good);
    for (const auto& [pointer, value] : faults)
        EXPECT_EQ(SaveFile::Adopt(FileWith(pointer, value)), Verdict::Unreadable) << pointer;
}

TEST_F(SaveFormatTest, ARunThatAnUpdateLeftOffItsBoardEndsAndNothingElseIsLost) {
    // Board 1 as an update may leave it: a cell at index 0 with its row, one at index 1 whose row is gone.
    QuestMapMaster grid;
    grid.ID = QuestMapMaster::rowId;
    grid.mapInfo.resize(QuestMapMaster::MapWidth * QuestMapMaster::MapHeight);
    // Those at 2 and 3 are scenery, and rough ground that the leader crosses. The quest heads up, and of
    // the open cells below them, (1, 1) looks up onto open ground, (3, 1) onto scenery and none, and (4, 1)
    // onto rough ground and none.
    for (const int index : {0, 1, 2, 3}) {
        grid.mapInfo[index].stgData = fmt::format("B{}", index);
        grid.mapInfo[index].stgColor = QuestMapMaster::MapInfo::bgColor[1];
    }
    for (const int x : {1, 3, 4}) {
        grid.mapInfo[QuestMapMaster::IndexOf(x, 1)].stgData = "B0";
        grid.mapInfo[QuestMapMaster::IndexOf(x, 1)].stgColor = QuestMapMaster::MapInfo::bgColor[1];
    }
    // The open ways depend on the quest's heading, so the cells above would test something else if
    // this changed.
    ASSERT_EQ(questMaster.Get(1).direction, QuestMaster::Direction::Up);
    ParamLoader<QuestMapMaster> maps;
    maps.Add(grid);
    questMapMasterList.Add(1, std::move(maps));
    using Ground = SugorokuPanelMaster::EffectType;
    AddRow(sugorokuPanelMaster, 1).effect = Ground::None;
    AddRow(sugorokuPanelMaster, 2).effect = Ground::NoMove;
    // Rough ground is NoMove like the scenery in row 2, but its parameter lets MoveForest cross
    // it. The ability goes to party[0], the leader; without it cell 3 would be closed too.
    SugorokuPanelMaster& forest = AddRow(sugorokuPanelMaster, 3);
    forest.effect = Ground::NoMove;
    forest.effectParam = 1;
    AddRow(characterMaster, saveData.sugorokuData.party[0]).ability =
        CharacterMaster::AbilityType::MoveForest;
    ParamLoader<SugorokuMaster> rows;
    // Index 1 gets no row, which makes B1 the cell whose row is gone. The panel types point at the
    // sugorokuPanelMaster rows above: 1 open, 2 scenery, 3 rough.
    for (const int index : {0, 2, 3}) {
        SugorokuMaster& row = AddRow(rows, index + 1);
        row.panelId = fmt::format("B{}", index);
        row.panelType.fill(index == 0 ? 1 : index);
        row.replacePanel.fill(SugorokuMaster::noReplacement);
    }
    sugorokuMasterList.Add(1, std::move(rows));

    struct Case {
        const char* what;
        std::vector<std::pair<std::string, Json>> changes;
        bool ends;
        int questIdAfter;
    };
    // A dead end ends the run while it waits at Move. The cases otherwise start at Event, where
    // the same cell is no reason to end.
    const std::pair<std::string, Json> choosing{"/sugorokuEvent",
                                                static_cast<int>(SugorokuData::SugorokuEventType::Move)};
    const Case cases[] = {
        {"on a cell that is still there", {}, false, 1},
        {"on a cell that is gone", {{"/sugorokuPosX", 4}}, true, 1},
        {"on a cell whose row is gone", {{"/sugorokuPosX", 1}}, true, 1},
        {"on a cell that became scenery", {{"/sugorokuPosX", 2}}, true, 1},
        {"on rough ground that the leader crosses", {{"/sugorokuPosX", 3}}, false, 1},
        {"choosing its way where one is open",
         {{"/sugorokuPosX", 1}, {"/sugorokuPosY", 1}, choosing},
         false,
         1},
        {"choosing its way onto rough ground that the leader crosses",
         {{"/sugorokuPosX", 4}, {"/sugorokuPosY", 1}, choosing},
         false,
         1},
        {"choosing its way where none is left",
         {{"/sugorokuPosX", 3}, {"/sugorokuPosY", 1}, choosing},
         true,
         1},
        // Its event may yet take it away, by a warp or to the goal.
        {"at its cell's event where no way is left", {{"/sugorokuPosX", 3}, {"/sugorokuPosY", 1}}, false, 1},
        {"starting up where a cell is gone", {{"/sugorokuPosX", 4}, {"/isStartup", true}}, false, 1},
        {"on a quest that is gone", {{"/questId", 99}}, true, 0},
        {"over, on a quest that is gone", {{"/questId", 99}, {"/isPlay", false}}, true, 0},
    };
    Json others = LiveJson();
    // Records of a quest that is gone are kept, for a version that has it again.
    others["questInfoList"]["questInfo"][0]["questId"] = 99;
    others["questDataList"]["questData"][0]["questId"] = 99;
    // Cell (0, 0) still has its row, so the case without changes goes on and an ending is due to
    // the case's own change.
    others["sugorokuData"]["sugorokuPosX"] = others["sugorokuData"]["sugorokuPosY"] = 0;
    others["sugorokuData"]["sugorokuEvent"] = static_cast<int>(SugorokuData::SugorokuEventType::Event);
    for (const auto& [what, changes, ends, questIdAfter] : cases) {
        // A fresh copy, since Adopt replaces saveData and one case must not carry over into the
        // next.
        Json json = others;
        for (const auto& [pointer, value] : changes)
            json["sugorokuData"].at(Json::json_pointer(pointer)) = value;
        // Made inside the loop so that a warning from one case cannot satisfy the next.
        const Log::Capture log(Log::Level::Warning);
        ASSERT_EQ(SaveFile::Adopt(Scramble(json.dump())), Verdict::Good) << what;

        const SugorokuData& run = saveData.sugorokuData;
        // A run that was already over stays over, yet losing its quest still clears questId and
        // logs the warning.
        EXPECT_EQ(run.isPlay || run.isBattle, !ends && json["sugorokuData"]["isPlay"].get<bool>()) << what;
        EXPECT_EQ(run.questId, questIdAfter) << what;
        EXPECT_EQ(log.Contains("no longer fits"), ends) << what;
        Json after = LiveJson();
        // With the run taken out, the rest must be equal, the hash and the records of quest 99
        // included.
        json.erase("sugorokuData");
        after.erase("sugorokuData");
        EXPECT_EQ(after, json) << what;
    }
}

TEST_F(SaveFormatTest, AnOlderSaveGetsItsMissingTroops) {
    Json json = LiveJson();
    Json& character = json["characterDataList"]["characterData"][0];
    character.erase("troopData4");
    // The two troops are repaired differently. This one is present without figures, so it stays
    // empty and gets its name back; troopData4 is absent and is dealt a troop with a valid number
    // of units.
    character["troopData"] = {{"troopName", nullptr}};
    ASSERT_EQ(SaveFile::Adopt(Scramble(json.dump())), Verdict::Good);

    const CharacterData& repaired = saveData.characterDataList.characterData.front();
    EXPECT_TRUE(repaired.troopData.IsNullFigure());
    EXPECT_TRUE(repaired.troopData4.IsValidFigureCount());
    EXPECT_EQ(repaired.troopData.troopName + '/' + repaired.troopData4.troopName, "Main/Troop 3");
}

}  // namespace

}  // namespace Ombrisel2
