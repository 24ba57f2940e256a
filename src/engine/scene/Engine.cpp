/*
 * Drives a run frame by frame and decides when components start, run and are freed. One that goes
 * live enters `starting`, moves on to `running` when the start hooks are next run, and leaves once
 * it is idle or no longer live. `Destroy` only queues; the queues are emptied after the frame's
 * hooks, so pointers to doomed objects hold until then. A scene change comes last, and a fault
 * cuts the frame short.
 */
#include "engine/scene/Engine.h"

#include <cassert>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/RunStatic.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"

namespace Ombrisel2 {
namespace {

Engine* current = nullptr;

void ResetRunStatics() {
    for (const auto& reset : RunStaticResets()) reset();
}

}  // namespace

Engine::Engine(Platform platform) : platform(std::move(platform)) {
    assert(!current);
    current = this;
    // The parameter of the same name has been moved from, so the seed is read from the member.
    Random::InitState(this->platform.seed);
    root->size = screenSize;
    sceneRoot = root->AddChild();
    persistentRoot = root->AddChild();
}

Engine::~Engine() {
    // The scene goes while the persistent nodes still stand. The two top nodes are not doomed
    // themselves, so their own components are destroyed separately.
    for (const Node* top : {sceneRoot, persistentRoot}) {
        DestroyChildren(top);
        for (Component* component : top->GetComponents<Component>()) Destroy(component);
        DestroyDoomed();
    }
    root.reset();
    ResetRunStatics();
    // Cleared last, because `Destroy` and the hooks that it leads to reach the engine through
    // `Get`.
    current = nullptr;
}

Engine& Engine::Get() {
    assert(current);
    return *current;
}

void Engine::Step() {
    Time::Advance();
    if (!halted) {
        try {
            RunFrame();
        } catch (const ResourceFault& fault) {
            // It goes before any that a destructor met as it unwound.
            Halt(fault);
        }
        if (pendingFault && !halted) Halt(*pendingFault);
        pendingFault.reset();
    }
    if (quitTime && Time::Now() >= *quitTime) Quit(quitTimeStatus);
}

void Engine::RunFrame() {
    Input::BeginFrame();
    RunStartHooks();
    RunFrameHooks(&Component::Update, &Component::wantsUpdate);
    subscriptions.Poll();
    scheduler.Step();
    RunFrameHooks(&Component::Animate, &Component::wantsAnimate);
    DestroyDoomed();
    DropIdleComponents();
    if (nextScene) ChangeScene();
}

void Engine::AddScene(std::string name, std::function<void(Node*)> build) {
    scenes[std::move(name)] = std::move(build);
}

void Engine::LoadScene(std::string name) {
    if (!scenes.contains(name)) return Log::Error("Not found scene {}", name);
    nextScene = std::move(name);
}

void Engine::QuitAfter(float seconds, int status) {
    if (seconds <= 0) return Quit(status);
    // Of several waits the first to end quits, with the gravest status of them, as `Quit` keeps.
    const double at = Time::Now() + seconds;
    // With a wait of 5 s and status 1 asked at 10, then one of 2 s and status 0 at 11, the time
    // becomes min(15, 13) = 13 and the status stays 1.
    quitTimeStatus = quitTime ? std::max(quitTimeStatus, status) : status;
    quitTime = std::min(quitTime.value_or(at), at);
}

void Engine::Halt(const ResourceFault& fault) {
    halted = true;
    Log::Error("{}", fault.what());
    try {
        if (onResourceFault) return onResourceFault(fault);
    } catch (const ResourceFault& another) {
        // What would tell of the fault may be made of a resource that is at fault too.
        Log::Error("{}", another.what());
    }
    Quit(2);
}

void Engine::HaltAtEndOfFrame(const ResourceFault& fault) {
    if (!pendingFault) pendingFault.emplace(fault);
}

void Engine::SetPaused(bool paused) {
    if (halted) return;
    for (Component* component : root->GetComponentsInChildren<Component>()) {
        component->OnApplicationPause(paused);
    }
}

void Engine::NotifyQuit() {
    if (halted) return;
    for (Component* component : root->GetComponentsInChildren<Component>()) component->OnApplicationQuit();
}

void Engine::Enlist(Component* component) {
    // A started component that has given up both frame hooks has nothing to be listed for, however
    // often it goes live again.
    if (component->started && !component->wantsUpdate && !component->wantsAnimate) return;
    if (!std::exchange(component->listed, true)) starting.emplace_back(component);
}

void Engine::RunStartHooks() {
    // What a start hook creates joins the list, and starts in this frame too.
    for (size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i];
        if (!component) continue;
        // One that went out of live before its start loses its mark, so that `Enlist` takes it
        // again when it comes back.
        component->listed = component->live;
        if (!component->live) continue;
        running.emplace_back(component);
        if (!std::exchange(component->started, true)) component->StartRoutine(component->Start());
    }
    starting.clear();
}

void Engine::RunFrameHooks(void (Component::*hook)(), bool Component::* wanted) {
    // Hooks that bring components to life add to `starting`, not to `running`, so this loop's
    // vector does not grow under it.
    for (Component* component : running) {
        if (component && component->live && component->*wanted) (component->*hook)();
    }
}

void Engine::DropIdleComponents() {
    std::erase_if(running, [](Component* component) {
        if (!component) return true;
        // The mark follows the real state. One disabled and enabled again within a frame kept its
        // mark and its place, so it is not listed twice.
        component->listed = component->live && (component->wantsUpdate || component->wantsAnimate);
        return !component->listed;
    });
}

void Engine::DestroyDoomed() {
    scheduler.Sweep();
    // A destruction hook may doom more.
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        // The queues are taken whole, so whatever the hooks doom meanwhile waits for the next
        // round of the loop.
        const auto nodes = std::exchange(doomedNodes, {});
        const auto components = std::exchange(doomedComponents, {});
        const auto retire = [](Component* component) {
            // A component may be queued twice, or both by itself and through its node; this flag
            // lets its destruction hook run once.
            if (!component || std::exchange(component->retired, true)) return false;
            // With `retired` set this can only end liveness, so `OnDisable` comes before
            // `OnDestroy`.
            component->RefreshLive();
            if (component->awake) component->OnDestroy();
            return true;
        };

        for (Component* component : components) retire(component);
        for (const Node* node : nodes) {
            // Again and again, in case a hook has added something below the node.
            for (bool any = node != nullptr; any;) {
                // Counting visits every component, where a search would stop at the first one
                // retired. The loop ends on a pass that retires none.
                any = std::ranges::count_if(node->GetComponentsInChildren<Component>(), retire) > 0;
            }
        }
        scheduler.Sweep();

        for (Component* component : components) {
            if (!component) continue;
            std::erase_if(component->owner->components, [&](auto& each) { return each.get() == component; });
        }
        for (Node* node : nodes) {
            // The returned pointer is dropped here, which frees the node and all below it.
            if (node) node->Detach();
        }
    }
}

void Engine::ChangeScene() {
    // Destruction hooks may put new nodes into the scene, so it is emptied until nothing is left.
    while (sceneRoot->ChildCount() > 0) {
        DestroyChildren(sceneRoot);
        DestroyDoomed();
    }
    // Taken after the teardown, so a `LoadScene` from a destruction hook still changes the target;
    // cleared before the build, so one from the build counts for the next frame.
    sceneName = *std::exchange(nextScene, std::nullopt);
    scenes.at(sceneName)(sceneRoot);
}

}  // namespace Ombrisel2
