#include "app/Game.h"

#include "app/Components.h"
#include "app/Seams.h"
#include "battle/flow/BattleFlowJob.h"
#include "core/service/GameAds.h"
#include "core/service/Ombrisel2GooglePlayGames.h"
#include "core/sound/BGMPlayer.h"
#include "core/sound/SEPlayer.h"
#include "data/global/BinChecker.h"
#include "data/global/Global.h"
#include "data/global/GlobalSetting.h"
#include "data/global/SceneName.h"
#include "engine/layout/Templates.h"
#include "flow/title/TitleJob.h"
#include "shell/MenuRoot.h"

namespace Ombrisel2 {
namespace {

/// What lasts for the whole run. It is made with the first scene, whose job runner loads the tables.
void CreateServices(Node* parent) {
    Global::CreateIfMissing();
    parent->AddChild()->AddComponent<BGMPlayer>();
    parent->AddChild()->AddComponent<SEPlayer>();
    parent->AddChild()->AddComponent<GameAds>();
    parent->AddChild()->AddComponent<Ombrisel2GooglePlayGames>();
}

/// Each scene is run by one component of its template. Without it the scene would stand still, with nothing
/// to say why.
template <class Runner>
void RequireRunner(const Node& scene, const std::string& name) {
    if (scene.GetComponentInChildren<Runner>()) return;
    throw ResourceFault("Scenes/" + name + ".xml", 0,
                        fmt::format("nothing in the scene has a <{}>", ReadableName(typeid(Runner))));
}

void BuildScene(const std::string& name, Node* root) {
    const Node& scene = *Instantiate("Scenes/" + name, root);
    if (name == SceneName::title) RequireRunner<TitleJob>(scene, name);
    if (name == SceneName::menu) RequireRunner<MenuRoot>(scene, name);
    if (name == SceneName::battle) RequireRunner<BattleFlowJob>(scene, name);
}

/// Ends the game for a resource that cannot be read, or that parses but that the code cannot use, naming
/// the file and the fault.
void EndForResource(const ResourceFault& fault, std::string_view cannot) {
    const std::string file =
        fault.file.empty() ? fmt::format("Scenes/{}.xml or a layout that it opens", Engine::Get().SceneName())
                           : fault.file;
    const std::string where = fault.line > 0 ? fmt::format("line {}: ", fault.line) : "";
    BinChecker::GameOver(false, "the resource " + file, "build or install the game again",
                         fmt::format("{}: {}{}", cannot, where, fault.problem));
}

}  // namespace

void StartGame(Engine& engine) {
    engine.onResourceFault = [](const ResourceFault& fault) { EndForResource(fault, "cannot be used"); };
    RegisterComponents();
    WireSeams();
    for (const std::string name : {SceneName::title, SceneName::menu, SceneName::battle}) {
        engine.AddScene(name, [name, &engine](Node* root) {
            if (!Global::instance()) CreateServices(engine.PersistentRoot());
            BuildScene(name, root);
        });
    }
    // A damaged or missing layout would leave its screen half made, and whatever relies on that screen
    // without a part; damaged settings or styles would make another game of it. So the game ends before it
    // builds anything, with each fault logged with its file and line.
    if (const std::vector<ResourceFault> unreadable = Templates::FindUnreadable(); !unreadable.empty()) {
        return EndForResource(unreadable.front(), "cannot be read");
    }
    if (const std::vector<ResourceFault> unknown = GlobalSetting::FindUnknown(); !unknown.empty()) {
        for (const ResourceFault& fault : unknown) Log::Record(Log::Level::Error, fault.what());
        return EndForResource(unknown.front(), "cannot be used");
    }
    engine.LoadScene(SceneName::title);
}

}  // namespace Ombrisel2
