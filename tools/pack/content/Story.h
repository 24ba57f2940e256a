#pragma once

#include <filesystem>

#include "pack/content/Content.h"

namespace Ombrisel2::Pack {

/// Compiles the scripts of a folder to the cut-scene table, the event viewer's table and their texts.
/// The character and music tables must have been read.
void CompileStory(const std::filesystem::path& folder, Content& content);

}  // namespace Ombrisel2::Pack
