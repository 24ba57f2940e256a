#pragma once

#include <optional>
#include <string>

/// A few named integers that are kept in the data folder, apart from the save.
namespace Ombrisel2::Preferences {

std::optional<int> GetInt(const std::string& key);
/// Writes the file at once. When that fails the value still holds for this run, and standard error is told.
void SetInt(const std::string& key, int value);

}  // namespace Ombrisel2::Preferences
