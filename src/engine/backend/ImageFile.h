#pragma once

#include <filesystem>

#include "engine/render/Image.h"

namespace Ombrisel2 {

/// Decodes a picture file of any format that the game ships; empty when it cannot.
Image ReadImageFile(const std::filesystem::path& file);

}  // namespace Ombrisel2
