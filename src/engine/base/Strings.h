#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ombrisel2 {

/// The pieces between separators, empty ones included; always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The runs of characters between white space.
std::vector<std::string_view> Words(std::string_view text);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// A decimal number with an optional sign and white space around it, and nothing else.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace Ombrisel2
