#pragma once

#include <functional>
#include <memory>

#include "core/screen/SingleInstance.h"
#include "core/service/SavedGameService.h"

namespace Ombrisel2 {

/// Signs the player in to the games service, and copies the whole save to and from one saved game.
class Ombrisel2GooglePlayGames : public SingleInstance<Ombrisel2GooglePlayGames> {
public:
    using Callback = std::function<void(bool ok)>;

    /// With the saved games in a folder of the data folder.
    Ombrisel2GooglePlayGames();
    explicit Ombrisel2GooglePlayGames(std::shared_ptr<SavedGameService> service)
        : service(std::move(service)) {}

    /// True from its first frame on.
    bool initialized() const { return isInitialized; }
    bool hasInternetConnection() const { return service->IsReachable(); }
    /// Whether the player is signed in and the service can be reached.
    bool success() const { return isInitialized && service->IsSignedIn() && hasInternetConnection(); }

    /// Does nothing until it is initialised.
    void Login(Callback loginResult);
    /// One request at a time: another meanwhile gives false, and its callback is never called.
    bool Save(Callback callback) { return Request(std::move(callback), true); }
    /// A valid saved game becomes the live save, in memory only.
    bool Load(Callback callback) { return Request(std::move(callback), false); }
    void ShowAchievements();
    void ShowLeaderboard();

    /// Asks whether to go ahead, and signs in if need be.
    static Routine LoginFlow(Callback ret, bool isSave);
    /// The whole dialogues. A load that succeeds fades out and loads the menu scene afresh.
    static Routine SaveFlow();
    static Routine LoadFlow();

    Routine Start() override;

private:
    using Status = SavedGameService::Status;

    /// Runs one request behind the busy indicator. `ok` is a variable of the routine that yields this one.
    static Routine Transfer(bool isSave, bool& ok);

    bool Request(Callback callback, bool isSave);
    void OnSavedGameOpened(Status status);
    void OnSavedGameWritten(Status status);
    void OnSavedGameRead(Status status, const std::string& bytes);
    void Answer(bool ok);
    /// A callback to a member, which does nothing once this is gone.
    template <class... Args>
    std::function<void(Args...)> WhileAlive(void (Ombrisel2GooglePlayGames::*member)(Args...));

    std::shared_ptr<SavedGameService> service;
    /// Set while a request is open.
    Callback resultCallback;
    bool saving = false;
    bool isInitialized = false;
};

}  // namespace Ombrisel2
