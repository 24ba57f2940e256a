#include "data/global/Global.h"

#include "core/bundle/AssetBundleManager.h"
#include "core/job/JobManager.h"
#include "core/job/JobMethod.h"
#include "core/view/LanguageText.h"
#include "engine/base/Time.h"
#include "engine/scene/Engine.h"

namespace Ombrisel2 {

void Global::CreateIfMissing() {
    if (!Exists()) Engine::Get().PersistentRoot()->AddChild("Global")->AddComponent<Global>();
}

void Global::Awake() {
    if (&Get() != this) {
        SetEnabled(false);
        return Destroy(node());
    }
    registered = this;
    if (Node* persistent = Engine::Get().PersistentRoot(); node()->Parent() != persistent)
        node()->SetParent(persistent);

    Time::SetScale(Define::defaultGameSpeed);
    globalSetting = GlobalSetting::Load();
    clock = Engine::Get().platform.clock;
    textLookup = TextMaster::LookUp;
    if (globalSetting.Release) Log::EnableOutput(false);
}

Routine Global::Start() {
    // Boards load in every scene, so the bundles have to last as long as the root.
    if (!AssetBundleManager::instance()) node()->AddComponent<AssetBundleManager>();
    while (AssetBundleManager::isLoading()) co_yield NextFrame;

    LoadMaster();
    globalSetting.SetLanguage();
    TextMaster::Load(globalSetting.language);
    saveData = {};
    JobManager::Required().Add(LoadWait());
}

void Global::OnDestroy() {
    if (registered == this) registered = nullptr;
}

void Global::OnApplicationPause(bool paused) {
    if (paused && registered == this) SaveData::Save();
}

void Global::OnApplicationQuit() {
    if (registered != this) return;
    SaveData::Save();
    // Whoever started the game learns that the file is behind it. A save that failed and then one that was
    // written leave nothing to tell.
    if (SaveData::LastWriteFailed()) Engine::Get().Quit(unsavedExitStatus);
}

void Global::LoadMaster() {
    ForEachTable([](const char* fileName, auto& table) { table.Load(fileName); });
}

Routine Global::LoadWait() {
    while (JobManager::Required().IsJob(JobMethod::loadKey)) co_yield NextFrame;
    isDoneLoad = true;
}

}  // namespace Ombrisel2
