/*
 * Computes a keyed digest on top of its own SHA-256. HmacSha256Hex brings the key to one 64-byte
 * block, hashes it under one mask together with the message, then hashes it under a second mask
 * together with that first digest. A hasher gathers bytes in a block and folds each full block
 * into eight state words; Finish pads what remains and reads the digest out of them. Finish does
 * not reset the hasher, so each hash needs a new one.
 */
#include "data/save/Hmac.h"

#include <array>
#include <bit>
#include <cstdint>

#include <fmt/format.h>

namespace Ombrisel2 {
namespace {

constexpr size_t blockBytes = 64;
using Digest = std::array<uint8_t, 32>;

constexpr std::array<uint32_t, 64> roundConstants{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

/// SHA-256 of the bytes that it is fed, in one pass.
class Sha256 {
public:
    void Feed(std::string_view bytes) {
        for (const char byte : bytes) {
            block[filled++] = static_cast<uint8_t>(byte);
            // Folding at once keeps `filled` below 64 between calls, so Finish has room for its
            // 0x80 byte.
            if (filled == blockBytes) Compress();
        }
        length += bytes.size();
    }

    Digest Finish() {
        const uint64_t bits = length * 8;
        block[filled++] = 0x80;
        // The bit length takes the last 8 bytes of a block. With 55 bytes waiting, 0x80 makes 56
        // and the length still fits; with 56 it makes 57, so this block is filled up with zeros
        // and the length goes into the next.
        if (filled > blockBytes - 8) {
            while (filled < blockBytes) block[filled++] = 0;
            Compress();
        }
        while (filled < blockBytes - 8) block[filled++] = 0;
        // Highest byte first: a 3-byte message has 24 bits, written as seven zero bytes and 0x18.
        for (int shift = 56; shift >= 0; shift -= 8) block[filled++] = static_cast<uint8_t>(bits >> shift);
        Compress();
        Digest digest{};
        for (size_t i = 0; i < digest.size(); ++i)
            digest[i] = static_cast<uint8_t>(state[i / 4] >> (24 - 8 * (i % 4)));
        return digest;
    }

private:
    void Compress() {
        std::array<uint32_t, 64> words{};
        for (size_t i = 0; i < 16; ++i) {
            words[i] = uint32_t{block[4 * i]} << 24 | uint32_t{block[4 * i + 1]} << 16 |
                       uint32_t{block[4 * i + 2]} << 8 | uint32_t{block[4 * i + 3]};
        }
        for (size_t i = 16; i < 64; ++i) {
            const uint32_t low =
                std::rotr(words[i - 15], 7) ^ std::rotr(words[i - 15], 18) ^ (words[i - 15] >> 3);
            const uint32_t high =
                std::rotr(words[i - 2], 17) ^ std::rotr(words[i - 2], 19) ^ (words[i - 2] >> 10);
            words[i] = words[i - 16] + low + words[i - 7] + high;
        }
        // The binding is a copy, so `state` keeps its old values until the results are added to
        // it.
        auto [a, b, c, d, e, f, g, h] = state;
        for (size_t i = 0; i < 64; ++i) {
            const uint32_t choice = (e & f) ^ (~e & g);
            const uint32_t first = h + (std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25)) + choice +
                                   roundConstants[i] + words[i];
            const uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
            const uint32_t second = (std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22)) + majority;
            // Each word moves on before it is overwritten, so the order of these lines matters.
            h = g;
            g = f;
            f = e;
            e = d + first;
            d = c;
            c = b;
            b = a;
            a = first + second;
        }
        const std::array<uint32_t, 8> added{a, b, c, d, e, f, g, h};
        for (size_t i = 0; i < state.size(); ++i) state[i] += added[i];
        filled = 0;
    }

    std::array<uint32_t, 8> state{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                  0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::array<uint8_t, blockBytes> block{};
    size_t filled = 0;
    uint64_t length = 0;
};

// Borrows the digest's bytes, so the digest must outlive the view. A temporary one lasts until the
// end of the full expression.
std::string_view AsText(const Digest& digest) {
    return {reinterpret_cast<const char*>(digest.data()), digest.size()};
}

}  // namespace

std::string HmacSha256Hex(std::string_view key, std::string_view message) {
    std::array<uint8_t, blockBytes> paddedKey{};
    // A key of up to 64 bytes is used as it is, with zeros behind it; a longer one would overrun
    // the block, so its 32-byte digest takes its place.
    if (key.size() > blockBytes) {
        Sha256 hashedKey;
        hashedKey.Feed(key);
        const Digest digest = hashedKey.Finish();
        std::copy(digest.begin(), digest.end(), paddedKey.begin());
    } else {
        std::copy(key.begin(), key.end(), paddedKey.begin());
    }
    const auto padWith = [&](uint8_t mask) {
        std::string pad(blockBytes, '\0');
        for (size_t i = 0; i < blockBytes; ++i) pad[i] = static_cast<char>(paddedKey[i] ^ mask);
        return pad;
    };
    Sha256 inner;
    inner.Feed(padWith(0x36));
    inner.Feed(message);
    Sha256 outer;
    outer.Feed(padWith(0x5c));
    outer.Feed(AsText(inner.Finish()));
    return fmt::format("{:02x}", fmt::join(outer.Finish(), ""));
}

}  // namespace Ombrisel2
