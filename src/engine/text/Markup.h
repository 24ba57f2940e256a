#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace Ombrisel2 {

struct SpriteInfo;

/// One character or inline icon of a text.
struct Symbol {
    char32_t code = 0;
    const SpriteInfo* icon = nullptr;
    /// In place of the label's own.
    std::optional<Color> color;
};

/// Reads "[RRGGBB]" up to "[-]" as a colour and the styles' icon tokens as icons, and drops "[c]" and "[/c]".
std::vector<Symbol> ParseMarkup(std::string_view text);

/// Every character as it stands.
std::vector<Symbol> ParsePlain(std::string_view text);

}  // namespace Ombrisel2
