#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace Ombrisel2 {

/// One sprite of a packed sheet.
struct SpriteInfo {
    std::string name;
    /// The resource that holds its pixels.
    std::string sheet;
    /// Its size around its origin, in units with y up.
    Rect frame;
    /// The part of the frame that is not empty, and where that lies in the sheet (y down).
    Rect ink;
    Rect pixels;
    /// The left, top, right and bottom borders of a nine-slice sprite; otherwise 0.
    Vec4 slice{0};
    /// It has no see-through pixel, so that it hides what it covers.
    bool opaque = false;
    /// Its line in the index, from 1.
    int row = 0;

    bool IsSliced() const { return slice != Vec4(0); }
};

/// The index of all sprites, read from the resource "Atlases/index" on first use.
namespace SpriteAtlas {

/// Null when there is no such sprite. A line of the index that cannot be read, or whose numbers do not fit
/// each other, is told on standard error, naming its line, and its sprite is left out.
const SpriteInfo* Find(std::string_view name);

/// The sprite is named only by lines of the index that were left out. What names it goes on without it, as
/// without a sprite whose sheet is missing, since the line has been told already.
bool IsDamaged(std::string_view name);

/// The first sprite of that sheet, in the order of the index, whose pixels do not lie inside a sheet of that
/// many pixels; null when all of them do.
const SpriteInfo* FindOutside(std::string_view sheet, int width, int height);

}  // namespace SpriteAtlas
}  // namespace Ombrisel2
