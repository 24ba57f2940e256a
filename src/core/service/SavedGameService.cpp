#include "core/service/SavedGameService.h"

#include "engine/base/Files.h"

namespace Ombrisel2 {

void FolderSavedGames::SignIn(std::function<void(bool)> done) {
    signedIn = true;
    done(signedIn);
}

void FolderSavedGames::Open(const std::string& /*name*/, Done done) {
    done(signedIn ? Status::Success : Status::AuthenticationError);
}

void FolderSavedGames::Read(const std::string& name, ReadDone done) {
    const std::optional<std::string> bytes = Files::Read(folder / name);
    std::error_code ignored;
    const bool unreadable = !bytes && std::filesystem::exists(folder / name, ignored);
    done(unreadable ? Status::InternalError : Status::Success, bytes.value_or(""));
}

void FolderSavedGames::Commit(const std::string& name, const std::string& bytes,
                              const std::string& description, Done done) {
    // The description goes first, so that a failure always leaves the old saved game.
    const bool written =
        Files::WriteSafely(folder / (name + ".txt"), description) && Files::WriteSafely(folder / name, bytes);
    done(written ? Status::Success : Status::InternalError);
}

}  // namespace Ombrisel2
