#include "data/save/SaveData.h"

#include <cerrno>
#include <cstring>

#include "core/service/Cloud.h"
#include "data/global/BinChecker.h"
#include "data/global/GlobalData.h"
#include "data/global/SceneName.h"
#include "data/save/Hmac.h"
#include "data/save/SaveFile.h"
#include "engine/base/Files.h"
#include "engine/base/RunStatic.h"
#include "engine/base/Strings.h"
#include "engine/scene/Engine.h"

namespace Ombrisel2 {
namespace {

RunStatic<bool> lastWriteFailed;
/// The bytes of the file as it was last loaded, until it is written: the title loads the file, and loads it
/// again as it leaves, and what the file has lost is told once.
RunStatic<std::string> lastLoaded;

}  // namespace

SaveData SaveData::Clone() const {
    const auto start = std::chrono::steady_clock::now();
    SaveData copy = *this;
    for (ItemData& item : copy.itemDataList.itemDataList) item.isNew = false;
    for (EquipData& piece : copy.equipDataList.equipDataList) piece.isNew = false;

    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    Log::Info("CLONE END {:.3f} ms", elapsed.count());
    return copy;
}

std::string SaveData::GetHash() const {
    const std::string totals = fmt::format("{}-{}", playerData.GetHashCode(), itemDataList.GetHashCode());
    return HmacSha256Hex(GlobalData::Exists() ? Settings().hashKey : "", totals);
}

std::filesystem::path SaveData::filePath() {
    return Engine::Get().platform.dataFolder / "savedata.dat";
}

bool SaveData::IsFileExists() {
    std::error_code error;
    return std::filesystem::exists(filePath(), error);
}

bool SaveData::Save(bool forceSave) {
    const GlobalData& global = GlobalData::Get();
    const std::string& scene = Engine::Get().SceneName();
    if (global.NoSaveQuit || !(forceSave || scene == SceneName::menu || scene == SceneName::battle))
        return false;

    Log::Info("Path {}", filePath().string());
    const bool written =
        Files::WriteSafely(filePath(), SaveFile::Encode(lockSave() ? *global.tmpSaveData : global.saveData));
    lastWriteFailed = !written;
    if (written) lastLoaded = std::string();
    // The player has to hear of it even where the log is off: the game goes on, and the file falls behind.
    if (!written)
        Log::Tell("the game could not be saved to {}: {}", filePath().string(), std::strerror(errno));
    return written;
}

bool SaveData::LastWriteFailed() {
    return lastWriteFailed;
}

bool SaveData::Load() {
    if (!IsFileExists()) return false;
    std::string bytes = Files::Read(filePath()).value_or("");
    const std::string named = "the save " + filePath().string();
    const bool isTold = bytes == static_cast<const std::string&>(lastLoaded);
    const SaveFile::Adopted adopted = SaveFile::Adopt(bytes, named, !isTold);
    const SaveFile::Verdict verdict = adopted.verdict;
    if (verdict == SaveFile::Verdict::Unreadable) {
        BinChecker::GameOver(false, named, "move it away to start a new game",
                             fmt::format("cannot be read ({})", adopted.reason));
    }
    if (verdict == SaveFile::Verdict::Edited && !isTold) KeepUnverified(bytes);
    lastLoaded = std::move(bytes);
    return verdict == SaveFile::Verdict::Good;
}

void SaveData::KeepUnverified(std::string_view bytes) {
    // Kept now, when nothing can have been written over it yet; the new game's first save replaces the file.
    const std::optional<Files::KeptCopy> kept = Files::KeepBeside(filePath(), "unverified", bytes);
    if (!kept) {
        // Playing on would write the new game over the only copy, or play a game that is never saved.
        BinChecker::GameOver(
            false, "the save " + filePath().string(), "move it away to start a new game",
            fmt::format("does not match its hash, and no copy of it could be kept beside it: {}",
                        std::strerror(errno)));
        return;
    }
    Log::Tell("the save {} does not match its hash, so a new game begins; the old file is kept {}as {}",
              filePath().string(), kept->wasThere ? "already " : "", kept->file.string());
}

void SaveData::LoadFlow() {
    const bool inBattle = Load() && LiveSave().sugorokuData.isPlay && LiveSave().sugorokuData.isBattle;
    Engine::Get().LoadScene(inBattle ? SceneName::battle : SceneName::menu);
}

bool SaveData::lockSave() {
    return GlobalData::Get().tmpSaveData.has_value();
}

void SaveData::SetLockSave(bool lock) {
    if (lock != lockSave()) GlobalData::Get().CloneSaveData(lock);
}

void SaveData::QmSaveCloud(Cloud& cloud, std::function<void(bool, const std::string&)> result) {
    const auto keepCode = [result](bool ok, const std::string& code) {
        LiveSave().optionData.prevSave = code;
        Log::Info("Out = ");  // without the code, which opens the save
        result(ok, ConvHalf(code));
    };
    cloud.SaveCloud(filePath(), Settings().version, LiveSave().optionData.prevSave, keepCode);
}

void SaveData::QmLoadCloud(Cloud& cloud, std::string code, std::function<void(bool)> result) {
    cloud.LoadCloud(filePath(), std::move(code), Settings().version, std::move(result));
}

std::string SaveData::ConvHalf(std::string_view code) {
    constexpr char32_t toFullWidth = U'Ａ' - U'A';
    std::u32string wide;
    for (const char c : code) {
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) wide += static_cast<char32_t>(c) + toFullWidth;
    }
    return EncodeUtf8(wide);
}

}  // namespace Ombrisel2
