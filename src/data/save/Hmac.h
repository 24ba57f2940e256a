#pragma once

#include <string>
#include <string_view>

namespace Ombrisel2 {

/// HMAC-SHA256, as 64 lower-case hexadecimal digits.
std::string HmacSha256Hex(std::string_view key, std::string_view message);

}  // namespace Ombrisel2
