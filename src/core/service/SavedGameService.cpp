#include "core/service/SavedGameService.h"

#include <cerrno>
#include <cstring>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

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
    using Write = std::pair<std::filesystem::path, std::string_view>;
    for (const auto& [file, content] :
         {Write{folder / (name + ".txt"), description}, Write{folder / name, bytes}}) {
        if (Files::WriteSafely(file, content)) continue;
        // The screen says only that the copy was not saved; a full disk is told here, where the log is off.
        Log::Tell("the copy of the game could not be saved to {}: {}", file.string(), std::strerror(errno));
        return done(Status::InternalError);
    }
    done(Status::Success);
}

}  // namespace Ombrisel2
