#pragma once

#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace Ombrisel2 {

/// A picture as decoded, or why it could not be.
struct QoiReading {
    /// Empty when it could not be decoded.
    Image image;
    /// What is wrong with the bytes, as "ends before its 12 by 8 pixels"; empty when they are whole.
    std::string fault;
};

/// Decodes a picture in the "quite OK" format, whose colours are stored unmultiplied, followed by the CRC-32
/// of all before it, big-endian, as the build writes it. It is refused when the bytes are not such a picture,
/// their header is damaged, they end before its last pixel or go on past its end, or the checksum fails.
QoiReading ReadQoi(std::string_view bytes);

/// The picture alone; empty when it is refused.
Image DecodeQoi(std::string_view bytes);

}  // namespace Ombrisel2
