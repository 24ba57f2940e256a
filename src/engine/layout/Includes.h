#pragma once

#include <optional>
#include <string_view>

#include "engine/layout/Element.h"

namespace Ombrisel2 {

/// A template's tree with its parameters filled in and every `<include>` replaced by what it names.
std::optional<Element> LoadExpanded(std::string_view templatePath);

}  // namespace Ombrisel2
