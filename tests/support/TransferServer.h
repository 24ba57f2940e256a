#pragma once

#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "engine/backend/Desktop.h"
#include "engine/base/Strings.h"
#include "support/Process.h"

namespace Ombrisel2 {

/// The real program, on a free port. `shell` comes before it on its command line, such as a limit to set.
class TransferServer {
public:
    explicit TransferServer(const std::filesystem::path& folder, const std::string& shell = "")
        : process(CommandLine(folder, shell)), url(ReplaceAll(process.ReadLine(), "Listening on ", "")) {}

    /// The command that starts it, after `shell`, in a shell of its own that it replaces.
    static std::string CommandLine(const std::filesystem::path& folder, const std::string& shell) {
        return fmt::format(R"(sh -c "{} exec '{}' --port 0 --dir '{}'")", shell,
                           (Desktop::ResourceFolder().parent_path() / "transfer-server").string(),
                           folder.string());
    }

    int Port() const { return std::stoi(url.substr(url.rfind(':') + 1)); }

    Process process;
    const std::string url;
};

}  // namespace Ombrisel2
