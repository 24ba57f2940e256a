#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Image.h"

namespace Ombrisel2::Pack {

/// One symbol of a sheet, drawn.
struct Drawing {
    /// Its id, then its aliases.
    std::vector<std::string> names;
    int line = 0;
    /// In units, y down.
    Rect viewBox;
    Vec4 slice{0};
    /// Covers the whole view box, in the byte order of the drawing library.
    Image image;
};

/// Draws every top-level symbol of an SVG file, which may use the definitions of `palette`.
std::vector<Drawing> DrawSheet(const std::filesystem::path& file, const std::filesystem::path& palette);

}  // namespace Ombrisel2::Pack
