#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The scrambled form of a text, shared by the save file, the saved game and the bundled tables: a seed, a
/// checksum, and one masked 16-bit word for each UTF-16 code unit. It deters editing; it is no cipher.
namespace Ombrisel2::WordForm {

using Word = uint16_t;

/// Seeds are drawn below this.
inline constexpr int seedLimit = 65535;

/// The stream of masks that follows from a seed.
class Rn {
public:
    explicit Rn(Word seed) : seed(seed) {}

    Word GetNext() { return seed = static_cast<Word>(seed * multiplier + increment); }

private:
    static constexpr uint32_t multiplier = 31469;
    static constexpr uint32_t increment = 20731;

    Word seed;
};

/// Scrambles UTF-8 text.
std::vector<Word> C(std::string_view text, Word seed);
/// The UTF-8 text; nothing when there are fewer than two words or the checksum fails.
std::optional<std::string> D(std::span<const Word> words);

/// The form in bundles: each word in decimal, followed by '-'.
std::string IntArrayToStr(std::span<const Word> words);
/// What follows the last '-' is dropped, and a piece that is no number gives 0.
std::vector<Word> StrToIntArray(std::string_view text);

/// The form in the save file: two bytes to a word, the low one first.
std::string ScrambleToBytes(std::string_view text, Word seed);
/// An odd last byte is dropped.
std::vector<Word> FromBytes(std::string_view bytes);

}  // namespace Ombrisel2::WordForm
