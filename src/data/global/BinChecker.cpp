#include "data/global/BinChecker.h"

#include "core/dialog/NowConnecting.h"
#include "core/effect/CameraFade.h"
#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace Ombrisel2 {

void BinChecker::GameOver(bool immediate, std::string_view failedFile, std::string_view remedy,
                          std::string_view fault) {
    constexpr float noticeSeconds = 0.5f;
    Log::Tell("{} {}; {}.", failedFile, fault, remedy);
    // The notice is no text of the table, which may be the very thing that is damaged.
    if (NowConnecting* indicator = NowConnecting::instance()) indicator->SetLabel("Illegal data.");
    NowConnecting::SetIsConnect(true);
    // A fade would blur the notice past reading in the moment that it stands.
    if (CameraFade* fade = CameraFade::instance()) fade->FixFade(false);
    if (GlobalData::Exists()) GlobalData::Get().NoSaveQuit = true;
    Engine::Get().QuitAfter(immediate ? 0 : noticeSeconds, exitStatus);
}

}  // namespace Ombrisel2
