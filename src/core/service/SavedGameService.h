#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace Ombrisel2 {

/// A games service that signs the player in and keeps saved games. Each request answers once, on the main
/// thread, at once or in a later frame.
class SavedGameService {
public:
    enum class Status { Success, InternalError, TimeoutError, AuthenticationError, BadInputError };
    using Done = std::function<void(Status)>;
    using ReadDone = std::function<void(Status, const std::string& bytes)>;

    virtual ~SavedGameService() = default;

    /// Makes it ready, with saved games enabled.
    virtual void Initialize() = 0;
    virtual bool IsReachable() const = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(std::function<void(bool signedIn)> done) = 0;

    /// From the cache or the network; of two copies in conflict, the one played longest wins.
    virtual void Open(const std::string& name, Done done) = 0;
    /// A saved game that was never committed has no bytes.
    virtual void Read(const std::string& name, ReadDone done) = 0;
    virtual void Commit(const std::string& name, const std::string& bytes, const std::string& description,
                        Done done) = 0;

    /// The service's own screens, if it has any.
    virtual void ShowAchievements() {}
    virtual void ShowLeaderboard() {}
};

/// Saved games as the files of a folder. Signing in always succeeds: a folder that cannot be written fails
/// the commit, which is then told as a save that failed, and on standard error with the file and the reason.
class FolderSavedGames final : public SavedGameService {
public:
    explicit FolderSavedGames(std::filesystem::path folder) : folder(std::move(folder)) {}

    void Initialize() override { signedIn = false; }
    bool IsReachable() const override { return true; }
    bool IsSignedIn() const override { return signedIn; }
    void SignIn(std::function<void(bool)> done) override;

    void Open(const std::string& name, Done done) override;
    void Read(const std::string& name, ReadDone done) override;
    void Commit(const std::string& name, const std::string& bytes, const std::string& description,
                Done done) override;

private:
    std::filesystem::path folder;
    bool signedIn = false;
};

}  // namespace Ombrisel2
