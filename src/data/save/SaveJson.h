#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/save/SaveData.h"

namespace Ombrisel2::SaveJson {

/// Compact JSON, with the members that `SaveFields` lists. A time is its seconds since 1970.
std::string Write(const SaveData& save);

/// Nothing for bad JSON, a member of the wrong type or a fixed array of the wrong length. A member that is
/// missing, as in an older save, keeps its default.
std::optional<SaveData> Read(std::string_view json);

}  // namespace Ombrisel2::SaveJson
