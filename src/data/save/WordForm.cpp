#include "data/save/WordForm.h"

#include <algorithm>
#include <numeric>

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
    return (unit & ~surrogateBits) == firstHighSurrogate;
}

bool IsLowSurrogate(char32_t unit) {
    return (unit & ~surrogateBits) == firstLowSurrogate;
}

void AppendDecoded(std::string_view text, std::vector<Word>& units) {
    for (const char32_t code : DecodeUtf8(text)) {
        if (code < firstPairedCode) {
            units.push_back(static_cast<Word>(code));
        } else {
            units.push_back(static_cast<Word>(firstHighSurrogate + ((code - firstPairedCode) >> 10)));
            units.push_back(static_cast<Word>(firstLowSurrogate + (code & surrogateBits)));
        }
    }
}

/// A save is megabytes of ASCII around a few names, so only the runs of other bytes are decoded.
void AppendUtf16(std::string_view text, std::vector<Word>& units) {
    const auto isAscii = [](char byte) { return static_cast<unsigned char>(byte) < 0x80; };
    for (auto start = text.begin(); start != text.end();) {
        const auto asciiEnd = std::find_if_not(start, text.end(), isAscii);
        units.insert(units.end(), start, asciiEnd);
        start = std::find_if(asciiEnd, text.end(), isAscii);
        AppendDecoded({asciiEnd, start}, units);
    }
}

std::string Utf16ToUtf8(std::span<const Word> units) {
    std::u32string codes;
    codes.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        if (IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1]))
            codes += firstPairedCode + ((unit & surrogateBits) << 10) + (units[++i] & surrogateBits);
        else
            codes += IsHighSurrogate(unit) || IsLowSurrogate(unit) ? replacementCharacter : unit;
    }
    return EncodeUtf8(codes);
}

/// Masking twice with one seed gives the words back.
void Mask(std::span<Word> words, Word seed) {
    Rn masks(seed);
    for (Word& word : words) word ^= masks.GetNext();
}

Word Checksum(std::span<const Word> words) {
    return static_cast<Word>(std::accumulate(words.begin(), words.end(), 0u));
}

}  // namespace

std::vector<Word> C(std::string_view text, Word seed) {
    std::vector<Word> words(headerSize);
    words.reserve(headerSize + text.size());
    AppendUtf16(text, words);
    const std::span<Word> body = std::span(words).subspan(headerSize);
    Mask(body, seed);
    words[seedIndex] = seed;
    words[checksumIndex] = Checksum(body);
    return words;
}

std::optional<std::string> D(std::span<const Word> words) {
    if (words.size() < headerSize) return std::nullopt;
    std::vector<Word> body(words.begin() + headerSize, words.end());
    if (Checksum(body) != words[checksumIndex]) return std::nullopt;
    Mask(body, words[seedIndex]);
    return Utf16ToUtf8(body);
}

std::string IntArrayToStr(std::span<const Word> words) {
    std::string text;
    for (const Word word : words) (text += std::to_string(word)) += '-';
    return text;
}

std::vector<Word> StrToIntArray(std::string_view text) {
    std::vector<Word> words;
    for (size_t end = text.find('-'); end != text.npos; end = text.find('-')) {
        words.push_back(static_cast<Word>(ParseInt(text.substr(0, end)).value_or(0)));
        text.remove_prefix(end + 1);
    }
    return words;
}

std::string ToBytes(std::span<const Word> words) {
    std::string bytes(2 * words.size(), '\0');
    auto next = bytes.begin();
    for (const Word word : words) {
        *next++ = static_cast<char>(word & 0xFF);
        *next++ = static_cast<char>(word >> 8);
    }
    return bytes;
}

std::vector<Word> FromBytes(std::string_view bytes) {
    const auto byte = [&](size_t index) { return static_cast<unsigned char>(bytes[index]); };
    std::vector<Word> words(bytes.size() / 2);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = static_cast<Word>(byte(2 * i) | byte(2 * i + 1) << 8);
    return words;
}

}  // namespace Ombrisel2::WordForm
