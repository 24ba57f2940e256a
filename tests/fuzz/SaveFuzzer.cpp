// Feeds the save loader. Random bytes would never pass the checksum or the hash, so most inputs are read
// as edits to the JSON of a good save, which is then scrambled properly.
#include <fuzzer/FuzzedDataProvider.h>
#include <nlohmann/json.hpp>

#include "data/save/SaveFile.h"
#include "data/save/SaveJson.h"
#include "data/save/WordForm.h"
#include "support/LateGame.h"

using namespace Ombrisel2;
using Json = nlohmann::json;

namespace {

Json& PickMember(Json& root, FuzzedDataProvider& input) {
    Json* member = &root;
    while (member->is_structured() && !member->empty() && input.ConsumeIntegralInRange(0, 15) > 0)
        member = &*std::next(member->begin(), input.ConsumeIntegralInRange<int>(0, member->size() - 1));
    return *member;
}

void Edit(Json& member, FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 4)) {
        case 0: member = input.ConsumeIntegral<int8_t>(); break;
        case 1: member = input.PickValueInArray({INT32_MIN, INT32_MAX}); break;
        case 2: member = input.ConsumeIntegral<int>(); break;
        case 3:
            member.is_structured() && !member.empty() ? void(member.erase(member.begin())) : member.clear();
            break;
        default:
            const Json parsed = Json::parse(input.ConsumeRandomLengthString(40), nullptr, false);
            member = parsed.is_discarded() ? Json() : parsed;
    }
}

std::string MakeFile(Json save, FuzzedDataProvider& input) {
    const int mode = input.ConsumeIntegralInRange(0, 15);
    if (mode == 0) return input.ConsumeRemainingBytesAsString();
    if (mode == 1) return WordForm::ScrambleToBytes(input.ConsumeRemainingBytesAsString(), 1);
    for (int edits = 0; edits < 8 && input.remaining_bytes() > 0; ++edits)
        Edit(PickMember(save, input), input);
    return WordForm::ScrambleToBytes(save.dump(), 1);
}

/// What the game does first with a save that it has accepted.
void Play(SaveData& save) {
    for (CharacterData& character : save.characterDataList.characterData) {
        character.AddExp(25);
        character.GetNextRankExp();
        character.DefaultMP();
        character.SortAttributeCount();
        character.GetTroop()->IsValidCharacter(character);
    }
    save.characterDataList.RecoveryAll();
    save.battleData.GetExp();
    save.battleData.RecoveryRematchEnemy();
    save.playerData.AddGold(100);
    save.equipDataList.AddEquip(3);
    save.questInfoList.SetClearCount();
    QuestDataList::GetCurrentData();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static TestData data;
    static const Json goodSave = [] {
        PlayToLateGame(data, 1, 1);
        data.achievementMaster.ConvertCSV("1,0,1,1,9,1,1,1\n2,0,1,2,9,2,2,3\n3,0,1,3,9,3,3,3\n");
        return Json::parse(SaveJson::Write(data.saveData));
    }();

    FuzzedDataProvider input(bytes, size);
    if (SaveFile::Adopt(MakeFile(goodSave, input)) != SaveFile::Verdict::Good) return 0;
    Play(data.saveData);
    // A save that was accepted must still be readable once it has been played.
    if (SaveFile::Check(SaveFile::Encode(data.saveData)) != SaveFile::Verdict::Good) std::abort();
    return 0;
}
