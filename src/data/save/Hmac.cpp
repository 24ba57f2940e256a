#include "data/save/Hmac.h"

#include <array>

#include <fmt/format.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

namespace Ombrisel2 {

std::string HmacSha256Hex(std::string_view key, std::string_view message) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Ombrisel2
