#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ResourceFault.h"
#include "engine/routine/Scheduler.h"
#include "engine/routine/Subscription.h"
#include "engine/scene/Node.h"
#include "engine/scene/Platform.h"

namespace Ombrisel2 {

/// One run of the game: its scene, and the frame that moves it. There is one at a time; it needs no
/// window and no renderer.
class Engine {
public:
    explicit Engine(Platform platform);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Destroys every node and resets every `RunStatic`.
    ~Engine();

    static Engine& Get();

    /// One frame: input, start hooks, per-frame hooks, subscriptions, routines, tweens and animations,
    /// destruction, scene change. A `ResourceFault` thrown on the way halts the engine.
    void Step();

    /// `build` fills the empty root of the scene each time that it is loaded.
    void AddScene(std::string name, std::function<void(Node* root)> build);
    /// At the end of the frame, destroys the scene and then builds the named one.
    void LoadScene(std::string name);
    const std::string& SceneName() const { return sceneName; }
    Node* SceneRoot() const { return sceneRoot; }
    /// What is put here survives every scene load, and is drawn over the scene.
    Node* PersistentRoot() const { return persistentRoot; }
    /// The parent of both.
    Node* Root() const { return root.get(); }

    /// Tells every component that the app lost or regained the player's attention.
    void SetPaused(bool paused);
    /// Asks whoever runs the frames to stop and to call `NotifyQuit`, and the process to end with `status`.
    /// Of several statuses the highest wins, so that one asked during `NotifyQuit` still counts.
    void Quit(int status = 0) {
        quitRequested = true;
        exitStatus = std::max(exitStatus, status);
    }
    /// Quits once `seconds` of game time have passed, halted or not; at once for 0. Of several waits, the
    /// first to end quits, with the greatest of their statuses.
    void QuitAfter(float seconds, int status);
    bool IsQuitRequested() const { return quitRequested; }
    /// The status that the process is to end with, once a quit asked for now or after a while comes.
    int ExitStatus() const { return std::max(exitStatus, quitTime ? quitTimeStatus : 0); }
    void NotifyQuit();

    /// Whether a frame met a resource that the game cannot use. A halted engine runs none of the game's
    /// hooks or routines any more, since they would go on to follow what is missing: its frames only count
    /// down to a `QuitAfter`, and the last picture stays.
    bool IsHalted() const { return halted; }
    /// For a fault met where it cannot be thrown, as in a destructor: the engine halts for it at the end of
    /// the frame, as for one thrown, unless a fault met before it halts the engine first.
    void HaltAtEndOfFrame(const ResourceFault& fault);
    /// Told once, when the engine halts and has logged the fault; it tells the player and quits. Unset, the
    /// engine quits with status 2.
    std::function<void(const ResourceFault&)> onResourceFault;

    const Platform platform;
    Scheduler scheduler;
    SubscriptionList subscriptions;

private:
    friend class Component;
    friend void Destroy(Node* node);
    friend void Destroy(Component* component);

    void RunFrame();
    void Halt(const ResourceFault& fault);
    void Enlist(Component* component);
    void RunStartHooks();
    void RunFrameHooks(void (Component::*hook)(), bool Component::* wanted);
    void DropIdleComponents();
    void DestroyDoomed();
    void ChangeScene();

    std::unique_ptr<Node> root = std::make_unique<Node>();
    Node* sceneRoot;
    Node* persistentRoot;

    std::map<std::string, std::function<void(Node*)>> scenes;
    std::string sceneName;
    std::optional<std::string> nextScene;

    std::vector<Handle<Component>> starting;
    std::vector<Handle<Component>> running;
    std::vector<Handle<Node>> doomedNodes;
    std::vector<Handle<Component>> doomedComponents;
    bool quitRequested = false;
    int exitStatus = 0;
    std::optional<double> quitTime;
    int quitTimeStatus = 0;
    bool halted = false;
    std::optional<ResourceFault> pendingFault;
};

}  // namespace Ombrisel2
