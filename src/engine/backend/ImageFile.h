#pragma once

#include <filesystem>

#include "engine/render/Image.h"

namespace Ombrisel2 {

/// Decodes a sheet as the game ships it, in the "quite OK" format; empty when it cannot.
Image ReadImageFile(const std::filesystem::path& file);

}  // namespace Ombrisel2
