#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Ombrisel2::Pack {

using Arguments = std::vector<std::string>;

/// One thing that the tool can make. `run` throws when it cannot.
struct Command {
    const char* name;
    const char* usage;
    size_t leastArguments;
    void (*run)(const Arguments&);
};

/// A fault in a source file, worded as a compiler would: "file:line: error: message".
class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, int line, std::string_view message);
};

/// The whole of a source file.
std::string ReadSource(const std::filesystem::path& file);

/// Writes a result, making its folder first.
void WriteOutput(const std::filesystem::path& file, std::string_view bytes);

}  // namespace Ombrisel2::Pack
