#include "engine/text/Markup.h"

#include <cctype>

#include "engine/base/Strings.h"
#include "engine/layout/Styles.h"

namespace Ombrisel2 {
namespace {

/// An icon breaks lines as a currency sign does, so it stays with the number after it.
constexpr char32_t iconCode = U'$';

/// The length of the tag that `text` begins with, after applying it to the stack of colours; 0 for none.
size_t ApplyTag(std::string_view text, std::vector<Color>& colors) {
    if (!text.starts_with('[')) return 0;
    const std::string_view tag = text.substr(0, text.find(']') + 1);
    if (tag == "[-]") {
        if (!colors.empty()) colors.pop_back();
    } else if (tag != "[c]" && tag != "[/c]") {
        const auto color =
            tag.size() == 8 ? Styles::ParseColor("#" + std::string(tag.substr(1, 6))) : std::nullopt;
        if (!color) return 0;
        colors.push_back(*color);
    }
    return tag.size();
}

const Styles::Icon* IconAt(std::string_view text) {
    const bool likely =
        text.size() > 1 && text[0] == 'i' && std::isupper(static_cast<unsigned char>(text[1]));
    return likely ? Styles::MatchIcon(text) : nullptr;
}

}  // namespace

std::vector<Symbol> ParseMarkup(std::string_view text) {
    std::vector<Symbol> symbols;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (const size_t length = ApplyTag(text, colors)) {
            text.remove_prefix(length);
        } else if (const Styles::Icon* icon = IconAt(text)) {
            // One whose sprite was left out of the index is drawn as nothing.
            if (icon->sprite) symbols.push_back({iconCode, icon->sprite});
            text.remove_prefix(icon->token.size());
        } else {
            const std::string_view run = text.substr(0, text.find_first_of("[i", 1));
            for (const char32_t code : DecodeUtf8(run)) {
                symbols.push_back(
                    {code, nullptr, colors.empty() ? std::nullopt : std::optional(colors.back())});
            }
            text.remove_prefix(run.size());
        }
    }
    return symbols;
}

std::vector<Symbol> ParsePlain(std::string_view text) {
    std::vector<Symbol> symbols;
    for (const char32_t code : DecodeUtf8(text)) symbols.push_back({code});
    return symbols;
}

}  // namespace Ombrisel2
