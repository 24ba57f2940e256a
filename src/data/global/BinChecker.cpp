#include "data/global/BinChecker.h"

#include "core/dialog/NowConnecting.h"
#include "core/effect/CameraFade.h"
#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace Ombrisel2 {

void BinChecker::GameOver(bool immediate, std::string_view failedFile, std::string_view remedy) {
    Log::Tell("{} cannot be read; {}.", failedFile, remedy);
    // The notice is no text of the table, which may be the very thing that is damaged.
    if (NowConnecting* indicator = NowConnecting::instance()) indicator->SetLabel("Illegal data.");
    NowConnecting::SetIsConnect(true);
    // A fade would blur the notice past reading in the moment that it stands.
    if (CameraFade* fade = CameraFade::instance()) fade->FixFade(false);
    if (GlobalData::Exists()) GlobalData::Get().NoSaveQuit = true;
    Engine::Get().PersistentRoot()->GetOrAddComponent<BinChecker>()->StartRoutine(GameOverEnum(immediate));
}

Routine BinChecker::GameOverEnum(bool immediate) {
    constexpr float noticeSeconds = 0.5f;
    if (!immediate) co_yield WaitForSeconds(noticeSeconds);
    Engine::Get().Quit(exitStatus);
}

}  // namespace Ombrisel2
