#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/layout/Element.h"

namespace Ombrisel2 {

struct SpriteInfo;

/// The named colours, label styles and inline icons of the resource "Styles".
namespace Styles {

/// From a colour's name, "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

/// The element that holds a label style's attributes, or null.
const Element* FindLabelStyle(std::string_view name);

struct Icon {
    std::string token;
    const SpriteInfo* sprite;
};

/// The icon with the longest token that `text` begins with, or null.
const Icon* MatchIcon(std::string_view text);

}  // namespace Styles
}  // namespace Ombrisel2
