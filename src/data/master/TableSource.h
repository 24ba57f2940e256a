#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Ombrisel2::TableSource {

/// Where the file of a table comes from.
enum class Kind {
    Packaged,  // plain, among the resources
    Web,       // plain, from the development server
    Bundle,    // scrambled, in the "master" bundle
};

struct Result {
    /// Whether the source had the file, readable or not.
    bool delivered = false;
    std::optional<std::string> csv;
};
using Receiver = std::function<void(const Result&)>;

/// The sources that the build settings select.
Kind ForMasters();
Kind ForTexts();

/// A packaged file is handed over before this returns; the others come from a loading job. A bundled file
/// whose checksum fails starts the fatal data-error routine.
void Fetch(Kind source, const std::string& name, Receiver receiver);

/// A master's plain text, for a caller that cannot wait. Nothing from the web, or from a damaged file.
std::optional<std::string> ReadAtOnce(const std::string& name);

}  // namespace Ombrisel2::TableSource
