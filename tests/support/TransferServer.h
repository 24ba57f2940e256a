#pragma once

#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "engine/backend/Desktop.h"
#include "engine/base/Strings.h"
#include "support/Process.h"

namespace Ombrisel2 {

/// The real program, on a free port.
class TransferServer {
public:
    explicit TransferServer(const std::filesystem::path& folder)
        : process(fmt::format("'{}' --port 0 --dir '{}'",
                              (Desktop::ResourceFolder().parent_path() / "transfer-server").string(),
                              folder.string())),
          url(ReplaceAll(process.ReadLine(), "Listening on ", "")) {}

    Process process;
    const std::string url;
};

}  // namespace Ombrisel2
