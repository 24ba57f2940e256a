/*
 * Turns text into scrambled 16-bit words and back. The words are a seed, a checksum and then the
 * text's UTF-16 code units, each XORed with the next number from an `Rn` started with that seed.
 * Decoding checks the sum first and then draws the same masks in the same order, so both
 * directions must take exactly one mask for each unit. The rest converts words to and from bytes
 * or dash-separated numbers.
 */
#include "data/save/WordForm.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/base/Strings.h"

namespace Ombrisel2::WordForm {
namespace {

constexpr size_t seedIndex = 0;
constexpr size_t checksumIndex = 1;
constexpr size_t headerSize = 2;

constexpr char32_t firstHighSurrogate = 0xD800;
constexpr char32_t firstLowSurrogate = 0xDC00;
constexpr char32_t firstPairedCode = 0x10000;
constexpr char32_t surrogateBits = 0x3FF;
constexpr char32_t replacementCharacter = 0xFFFD;

bool IsHighSurrogate(char32_t unit) {
    // Clearing the low ten bits maps the whole range 0xD800 to 0xDBFF to its first value.
    return (unit & ~surrogateBits) == firstHighSurrogate;
}

bool IsLowSurrogate(char32_t unit) {
    return (unit & ~surrogateBits) == firstLowSurrogate;
}

/// Calls `visit` with each UTF-16 code unit. A save is megabytes of ASCII around a few names, so only the
/// runs of other bytes are decoded.
void ForEachCodeUnit(std::string_view text, auto visit) {
    // Where char is signed, bytes from 0x80 up are negative and would pass as ASCII without the
    // cast.
    const auto isAscii = [](char byte) { return static_cast<unsigned char>(byte) < 0x80; };
    for (auto next = text.begin(); next != text.end();) {
        if (isAscii(*next)) {
            visit(static_cast<char32_t>(*next++));
            continue;
        }
        // Takes the run up to the next ASCII byte and moves `next` past it. No byte of a
        // multi-byte UTF-8 sequence is ASCII, so a sequence is not cut in two.
        const auto start = std::exchange(next, std::find_if(next, text.end(), isAscii));
        for (const char32_t code : DecodeUtf8({start, next})) {
            // A code above 0xFFFF becomes two units: 0x1F600 less 0x10000 is 0xF600, whose upper
            // bits give 0xD83D and lower ten 0xDE00.
            if (code >= firstPairedCode) visit(firstHighSurrogate + ((code - firstPairedCode) >> 10));
            visit(code >= firstPairedCode ? firstLowSurrogate + (code & surrogateBits) : code);
        }
    }
}

// The low byte goes first whatever the machine's own order, as `FromBytes` expects: 0x1234 is
// stored as 34 12.
void PutWord(std::string& bytes, size_t index, Word word) {
    bytes[2 * index] = static_cast<char>(word & 0xFF);
    bytes[2 * index + 1] = static_cast<char>(word >> 8);
}

std::string Utf16ToUtf8(std::span<const Word> units) {
    std::u32string codes;
    codes.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // A high surrogate followed by a low one makes one code, and `++i` uses up the second
        // unit. A surrogate without its partner becomes the replacement character.
        if (IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1]))
            codes.push_back(firstPairedCode + ((unit & surrogateBits) << 10) + (units[++i] & surrogateBits));
        else
            codes += IsHighSurrogate(unit) || IsLowSurrogate(unit) ? replacementCharacter : unit;
    }
    return EncodeUtf8(codes);
}

}  // namespace

std::string ScrambleToBytes(std::string_view text, Word seed) {
    // No text has more code units than it has bytes.
    std::string bytes(2 * (headerSize + text.size()), '\0');
    size_t count = headerSize;
    Word checksum = 0;
    Rn masks(seed);
    ForEachCodeUnit(text, [&](char32_t unit) {
        const auto word = static_cast<Word>(unit ^ masks.GetNext());
        // The sum is over the scrambled words and wraps at 16 bits, so `D` can check it before it
        // removes any mask.
        checksum += word;
        PutWord(bytes, count++, word);
    });
    PutWord(bytes, seedIndex, seed);
    PutWord(bytes, checksumIndex, checksum);
    // Cuts off the room that multi-byte characters left unused: a two-byte character reserves 8
    // bytes with the header but fills 6.
    bytes.resize(2 * count);
    return bytes;
}

std::vector<Word> C(std::string_view text, Word seed) {
    return FromBytes(ScrambleToBytes(text, seed));
}

std::optional<std::string> D(std::span<const Word> words) {
    if (words.size() < headerSize) return std::nullopt;
    std::vector<Word> body(words.begin() + headerSize, words.end());
    // The sum is taken in a wider unsigned type and then cut to 16 bits, which gives the same
    // result as the wrapping sum in `ScrambleToBytes`.
    if (static_cast<Word>(std::accumulate(body.begin(), body.end(), 0u)) != words[checksumIndex])
        return std::nullopt;
    Rn masks(words[seedIndex]);
    for (Word& word : body) word ^= masks.GetNext();
    return Utf16ToUtf8(body);
}

std::string IntArrayToStr(std::span<const Word> words) {
    std::string text;
    // The last number gets a dash too, and `StrToIntArray` relies on it: 12 and 7 become "12-7-",
    // and digits after the last dash are not read.
    for (const Word word : words) (text += std::to_string(word)) += '-';
    return text;
}

std::vector<Word> StrToIntArray(std::string_view text) {
    std::vector<Word> words;
    for (size_t end = text.find('-'); end != text.npos; end = text.find('-')) {
        // A piece that does not parse becomes 0 instead of being dropped, so the words after it
        // keep their positions.
        words.push_back(static_cast<Word>(ParseInt(text.substr(0, end)).value_or(0)));
        text.remove_prefix(end + 1);
    }
    return words;
}

std::vector<Word> FromBytes(std::string_view bytes) {
    const auto byte = [&](size_t index) { return static_cast<unsigned char>(bytes[index]); };
    // An odd last byte is ignored: 5 bytes give 2 words.
    std::vector<Word> words(bytes.size() / 2);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = static_cast<Word>(byte(2 * i) | byte(2 * i + 1) << 8);
    return words;
}

}  // namespace Ombrisel2::WordForm
