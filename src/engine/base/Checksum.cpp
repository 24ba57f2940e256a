/*
 * Computes the checksum a byte at a time from a table that is built at compile time.
 */
#include "engine/base/Checksum.h"

#include <array>

namespace Ombrisel2 {
namespace {

constexpr uint32_t reversedPolynomial = 0xedb88320;

constexpr std::array<uint32_t, 256> MakeTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < table.size(); ++i) {
        uint32_t value = i;
        // Bits leave from the low end: 128 shifts down to 1 in seven rounds, and the eighth makes
        // entry 128 the polynomial itself.
        for (int bit = 0; bit < 8; ++bit) value = value & 1 ? value >> 1 ^ reversedPolynomial : value >> 1;
        table[i] = value;
    }
    return table;
}

constexpr std::array<uint32_t, 256> table = MakeTable();

}  // namespace

uint32_t Crc32(std::string_view bytes) {
    uint32_t crc = 0xffffffff;
    for (const char byte : bytes) crc = table[(crc ^ static_cast<uint8_t>(byte)) & 0xff] ^ crc >> 8;
    return ~crc;
}

}  // namespace Ombrisel2
