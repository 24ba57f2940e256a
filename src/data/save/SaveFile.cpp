#include "data/save/SaveFile.h"

#include "data/global/Global.h"
#include "data/save/SaveCheck.h"
#include "data/save/SaveJson.h"
#include "data/save/WordForm.h"
#include "engine/base/Random.h"

namespace Ombrisel2::SaveFile {
namespace {

struct Decoded {
    Verdict verdict;
    /// Why unreadable bytes are refused.
    std::string reason;
    std::optional<SaveData> save;
    /// What an update has taken from the tables, and what the save lost with it.
    std::vector<std::string> drops;
};

Decoded Unreadable(std::string_view reason) {
    Log::Warning("Unreadable save: {}", reason);
    return {Verdict::Unreadable, std::string(reason)};
}

/// Boards load on demand, and the check needs the run's. Tables that were filled by hand have no source.
void LoadBoardOfRun(const SugorokuData& run) {
    const QuestMaster* quest = run.isPlay ? Masters().questMaster.Find(run.questId) : nullptr;
    if (!quest || !Global::instance()) return;
    Masters().questMapMasterList.TryLoadAtOnce(quest->sugorokuMapId);
    Masters().sugorokuMasterList.TryLoadAtOnce(quest->sugorokuMapId);
}

Decoded Decode(std::string_view bytes) {
    const std::optional<std::string> json = WordForm::D(WordForm::FromBytes(bytes));
    if (!json) return Unreadable("its words do not add up to its checksum");
    std::optional<SaveData> save = SaveJson::Read(*json);
    if (!save) return Unreadable("it holds no save's JSON");
    if (!save->IsValid()) return {Verdict::Edited, {}};
    LoadBoardOfRun(save->sugorokuData);
    std::vector<std::string> drops = DropGoneContent(*save, Masters());
    if (const std::optional<std::string> fault = FindSaveFault(*save, Masters())) return Unreadable(*fault);
    return {Verdict::Good, {}, std::move(save), std::move(drops)};
}

}  // namespace

std::string Encode(const SaveData& save) {
    const auto seed = static_cast<WordForm::Word>(Random::Range(0, WordForm::seedLimit));
    return WordForm::ScrambleToBytes(SaveJson::Write(save), seed);
}

Verdict Check(std::string_view bytes) {
    return Decode(bytes).verdict;
}

Adopted Adopt(std::string_view bytes, std::string_view origin, bool tell) {
    Decoded decoded = Decode(bytes);
    if (!decoded.save) return {decoded.verdict, std::move(decoded.reason)};
    // Each is something of the player's that is gone, so the player hears of it where the log is off, once.
    for (const std::string& drop : decoded.drops) {
        Log::Record(Log::Level::Warning, drop);
        if (tell) Log::Tell("{}: {}", origin, drop);
    }

    // A snapshot of the old save must not be written over the new one.
    SaveData::SetLockSave(false);
    SaveData& live = LiveSave();
    live = std::move(*decoded.save);
    live.achievementData.Repair();
    for (CharacterData& character : live.characterDataList.characterData) character.InitTroop();
    return {Verdict::Good, {}};
}

}  // namespace Ombrisel2::SaveFile
