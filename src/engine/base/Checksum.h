#pragma once

#include <cstdint>
#include <string_view>

namespace Ombrisel2 {

/// The CRC-32 of the bytes, as zip files and network frames use it, so that a byte that was changed on the
/// way can be found.
uint32_t Crc32(std::string_view bytes);

}  // namespace Ombrisel2
