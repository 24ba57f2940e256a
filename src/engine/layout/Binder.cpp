/*
 * Turns the attributes of a layout element into typed values and finds the nodes that fields bind
 * to. Each `Read` ends in `ReadWith` or `ReadChoice`, which take the attribute, so that it counts
 * as known, and report text that does not fit. A failed read leaves the value as it was, so
 * defaults set beforehand survive both an absent and a wrong attribute.
 */
#include "engine/layout/Binder.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "engine/layout/Styles.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Resources.h"

namespace Ombrisel2 {

// `parse` turns the text into an optional `T`, and `kind` says what was wanted, as text or as a
// function that builds it. False means absent or wrong, but only wrong text is reported.
template <class T>
bool Binder::ReadWith(T& value, std::string_view name, auto kind, auto parse) const {
    const std::string* text = element.Take(name);
    if (!text) return false;
    const std::optional<T> parsed = parse(*text);
    if (parsed) {
        value = *parsed;
    } else if constexpr (std::is_invocable_v<decltype(kind)>) {
        // Only a failure spends the time to say what was wanted.
        Fail(fmt::format("{}=\"{}\" is not {}", name, *text, kind()));
    } else {
        Fail(fmt::format("{}=\"{}\" is not {}", name, *text, kind));
    }
    return parsed.has_value();
}

bool Binder::Read(std::string& value, std::string_view name) const {
    // `std::identity` accepts whatever it is given, so only an absent attribute makes this false.
    return ReadWith(value, name, "text", std::identity());
}

bool Binder::Read(bool& value, std::string_view name) const {
    // The order matters: a word's position becomes the value, so "false" is 0 and "true" is 1.
    return Read(value, name, {"false", "true"});
}

namespace {

bool Within(float number, Range range) {
    return number >= range.least && number <= range.most;
}

// Words the count for a message: 1 and 2 give "1 or 2 numbers", 4 and 4 give "4 numbers".
std::string Counted(int least, int most) {
    if (least == most) return fmt::format("{} number{}", least, least == 1 ? "" : "s");
    return fmt::format("{} {} {} numbers", least, most == least + 1 ? "or" : "to", most);
}

}  // namespace

bool Binder::Read(int& value, std::string_view name, Range range) const {
    return ReadWith(
        value, name, [&] { return fmt::format("a whole number from {} to {}", range.least, range.most); },
        [&](const std::string& text) {
            const std::optional<int> number = ParseInt(text);
            // The comparison is made in `float`, which holds whole numbers exactly up to
            // 16,777,216. A range with larger bounds would be checked only roughly.
            return number && Within(static_cast<float>(*number), range) ? number : std::nullopt;
        });
}

bool Binder::Read(float& value, std::string_view name, Range range) const {
    return ReadWith(
        value, name, [&] { return fmt::format("a number from {} to {}", range.least, range.most); },
        [&](const std::string& text) {
            const std::optional<float> number = ParseFloat(text);
            return number && Within(*number, range) ? number : std::nullopt;
        });
}

bool Binder::Read(Vec2& value, std::string_view name, Range range, Short form) const {
    Vec4 numbers;
    const int count = ReadNumbers(numbers, name, range, form == Short::OneForAll ? 1 : 2, 2);
    // The last number read serves as y. With `OneForAll`, "1.5" has a count of 1 and gives (1.5,
    // 1.5), while "1 2" has a count of 2 and gives (1, 2).
    if (count > 0) value = {numbers.x, numbers[count - 1]};
    return count > 0;
}

bool Binder::Read(Vec3& value, std::string_view name, Range range) const {
    Vec4 numbers;
    if (ReadNumbers(numbers, name, range, 2, 3) == 0) return false;
    value = numbers;
    return true;
}

bool Binder::Read(Vec4& value, std::string_view name, Range range) const {
    return ReadNumbers(value, name, range, 4, 4) > 0;
}

bool Binder::Read(Color& value, std::string_view name) const {
    return ReadWith(value, name, "a colour", Styles::ParseColor);
}

bool Binder::Read(const SpriteInfo*& value, std::string_view name) const {
    // The optional holds a pointer that may itself be null: a null sprite inside it is a
    // successful read, while `nullopt` is a failure that gets reported.
    return ReadWith(value, name, "a sprite", [](const std::string& text) -> std::optional<const SpriteInfo*> {
        const SpriteInfo* sprite = SpriteAtlas::Find(text);
        // A sprite whose line of the index was told and left out is drawn as nothing, as is one whose sheet
        // is missing: the layout that names it is not at fault.
        if (sprite || SpriteAtlas::IsDamaged(text)) return sprite;
        return std::nullopt;
    });
}

bool Binder::Read(TemplatePath& value, std::string_view name) const {
    return ReadWith(value, name, "a template", [](const std::string& text) {
        // Checks only that the resource exists, not that it parses. The stored path keeps its form
        // without the extension.
        return Resources::Find(text + ".xml") ? std::optional(TemplatePath{text}) : std::nullopt;
    });
}

int Binder::ReadNumbers(Vec4& numbers, std::string_view name, Range range, int least, int most) const {
    int count = 0;
    const bool read = ReadWith(
        numbers, name,
        [&] { return fmt::format("{} from {} to {}", Counted(least, most), range.least, range.most); },
        [&](const std::string& text) -> std::optional<Vec4> {
            const std::vector<std::string_view> words = Words(text);
            // Checking the count first also keeps the index into `parsed` within its four
            // components, as long as `most` is at most 4.
            if (std::cmp_less(words.size(), least) || std::cmp_greater(words.size(), most)) {
                return std::nullopt;
            }
            // Numbers that the text leaves out stay 0.
            Vec4 parsed(0);
            for (const std::string_view word : words) {
                const std::optional<float> number = ParseFloat(word);
                if (!number || !Within(*number, range)) return std::nullopt;
                parsed[count++] = *number;
            }
            return parsed;
        });
    // `count` may have risen before a later word failed: "1 x" leaves it at 1. Callers take 0 as
    // failure, so it is passed on only after a full read.
    return read ? count : 0;
}

std::optional<int> Binder::ReadChoice(std::string_view name,
                                      std::initializer_list<std::string_view> choices) const {
    const std::string* text = element.Take(name);
    if (!text) return std::nullopt;
    // The match is exact, so case and surrounding spaces count: "True" is not "true".
    const auto found = std::ranges::find(choices, *text);
    if (found != choices.end()) return static_cast<int>(found - choices.begin());
    Fail(fmt::format("{}=\"{}\" is not one of {}", name, *text, fmt::join(choices, ", ")));
    return std::nullopt;
}

Node* Binder::FindNode(std::string_view name) const {
    // The attribute's value replaces the field's name for both lookups below.
    if (const std::string* other = element.Take(name)) name = *other;
    Node* found = node->Find(name);
    // The node itself is tried only when `Find` gives nothing. Null is an ordinary result and is
    // not reported here: binding a vector relies on it to end its numbering.
    return !found && node->name == name ? node : found;
}

}  // namespace Ombrisel2
