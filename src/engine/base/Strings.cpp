/*
 * Cuts text into pieces, reads numbers from it and converts between UTF-8 and code points. `Trim`
 * is the common base: `Words` calls it before each word, and the number readers call it once, then
 * accept the text only if all of it is a number. The pieces are views into the caller's text,
 * which must outlive them.
 */
#include "engine/base/Strings.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <memory>

namespace Ombrisel2 {
namespace {

constexpr std::string_view whiteSpace = " \t\n\v\f\r";
constexpr char32_t replacementCharacter = 0xFFFD;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `std::from_chars` takes a minus but no plus, so one plus is dropped here. "+-5" keeps its
    // plus and fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* begin = std::to_address(text.begin());
    const char* end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Empty text and overflow set `error`; "12x" stops before `end`.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

/// Takes one character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: 0xE2 is 1110 0010, so two bytes follow it.
    // A count of 1 marks a continuation byte with no lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacementCharacter;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in `text`, so the next call decodes it as a start of
        // its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacementCharacter;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Rejects values written in more bytes than they need: C0 80 decodes to 0, below the 0x80 that
    // two bytes must reach.
    constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < least[length] || code > 0x10FFFF || surrogate ? replacementCharacter : code;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = Trim(text)).empty()) {
        // For the last word the search gives `npos`, and `substr` then takes the rest.
        words.push_back(text.substr(0, text.find_first_of(whiteSpace)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(whiteSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 without end. Text already put in is not searched again.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> value = Parse<float>(text);
    // `std::from_chars` also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty()) result += TakeCharacter(text);
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t code : text) {
        const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        constexpr unsigned char marks[] = {0x00, 0xC0, 0xE0, 0xF0};
        // U+20AC has two following bytes: 0xE0 | 0x2 gives E2, then the loop adds 82 and AC.
        result += static_cast<char>(marks[following] | code >> (6 * following));
        for (int i = following - 1; i >= 0; --i) result += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
    return result;
}

}  // namespace Ombrisel2
