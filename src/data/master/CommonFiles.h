#pragma once

#include <optional>
#include <string>

namespace Ombrisel2::CommonFiles {

/// A table's address on the development server. For a name that the server does not have, it is empty and
/// an error is logged.
std::string GetFileURL(const std::string& name);

/// A table's packaged plain file. A missing one is logged.
std::optional<std::string> GetFile(const std::string& name);

}  // namespace Ombrisel2::CommonFiles
