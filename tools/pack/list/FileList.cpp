/*
 * Turns the given files into paths relative to a root and writes them sorted and without
 * duplicates. Paths are compared as text, without a look at the disk.
 */
#include "pack/list/FileList.h"

#include <algorithm>

namespace Ombrisel2::Pack {

void PackFileList(const Arguments& arguments) {
    const std::filesystem::path root = std::filesystem::path(arguments[1]).lexically_normal();
    std::vector<std::string> paths;
    for (auto file = arguments.begin() + 2; file != arguments.end(); ++file) {
        const std::filesystem::path relative =
            std::filesystem::path(*file).lexically_normal().lexically_relative(root);
        // The relative path is empty when none can be formed, as between an absolute and a
        // relative path.
        if (relative.empty() || *relative.begin() == "..")
            throw SourceError(*file, 1, "lies outside " + root.string());
        paths.push_back(relative.generic_string());
    }
    std::ranges::sort(paths);
    // Finds only neighbouring duplicates, so the sort must come first.
    const auto [first, last] = std::ranges::unique(paths);
    paths.erase(first, last);
    std::string text;
    for (const std::string& path : paths) text += path + '\n';
    WriteOutput(arguments[0], text);
}

}  // namespace Ombrisel2::Pack
