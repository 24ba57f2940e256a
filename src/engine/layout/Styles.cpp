/*
 * Serves colours, label styles and icons from one shared sheet, which Loaded fills the first time
 * that a lookup needs it. Callers need no loading step of their own.
 */
#include "engine/layout/Styles.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/base/RunStatic.h"
#include "engine/layout/Binder.h"

namespace Ombrisel2::Styles {
namespace {

struct Sheet {
    bool loaded = false;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, Element, std::less<>> labels;
    /// Longest token first.
    std::vector<Icon> icons;
};

RunStatic<Sheet> sheet;

void Add(const Element& element) {
    const Binder binder(element, nullptr);
    std::string name;
    binder.Read(name, "name");
    if (element.tag == "color") {
        binder.Read(sheet->colors[name], "value");
    } else if (element.tag == "style") {
        // A later style of the same name replaces the earlier one.
        sheet->labels[name] = element;
    } else if (element.tag == "icon") {
        if (Icon icon{name}; binder.Read(icon.sprite, "image")) sheet->icons.push_back(icon);
    } else {
        element.Fail("unknown element <" + element.tag + ">");
    }
}

const Sheet& Loaded() {
    // The flag is set before the reading starts, so a lookup made while entries are being added
    // sees those so far and does not load again. A failed load leaves an empty sheet and is not
    // retried.
    if (!std::exchange(sheet->loaded, true)) {
        const Element root = Element::Load("Styles").value_or(Element());
        std::ranges::for_each(root.children, Add);
        // MatchIcon takes the first hit: of the tokens "ab" and "abc", the text "abcd" has to meet
        // "abc" first. Equal lengths keep the order of the resource.
        std::ranges::stable_sort(sheet->icons, std::greater(),
                                 [](const Icon& icon) { return icon.token.size(); });
    }
    return *sheet;
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#')) {
        const auto found = Loaded().colors.find(text);
        return found == Loaded().colors.end() ? std::nullopt : std::optional(found->second);
    }
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end, so a character that is not a hex digit refuses the whole text.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    if (text.size() == 7) return Color::FromRgb(bits);
    // "#ff000080" gives ff0000 for the colour and 0x80, 128 / 255 or about 0.5, for alpha.
    if (text.size() == 9) return Color::FromRgb(bits >> 8).WithAlpha((bits & 0xFF) / 255.0f);
    return std::nullopt;
}

const Element* FindLabelStyle(std::string_view name) {
    const auto found = Loaded().labels.find(name);
    return found == Loaded().labels.end() ? nullptr : &found->second;
}

const Icon* MatchIcon(std::string_view text) {
    for (const Icon& icon : Loaded().icons) {
        if (text.starts_with(icon.token)) return &icon;
    }
    return nullptr;
}

}  // namespace Ombrisel2::Styles
