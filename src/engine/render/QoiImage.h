#pragma once

#include <string_view>

#include "engine/render/Image.h"

namespace Ombrisel2 {

/// Decodes a picture in the "quite OK" format, whose colours are stored unmultiplied; empty when the bytes
/// are not such a picture or end before its last pixel.
Image DecodeQoi(std::string_view bytes);

}  // namespace Ombrisel2
