/*
 * Looks up texts by id and fills in their placeholders, from a table that `Load` fetches and
 * `Convert` fills with one language's column. A lookup runs in a fixed order: the raw text, then
 * the game values marked with '^', then the numbered arguments. The table and its loaded flag live
 * in the global root, which is why the lookups first test that it exists.
 */
#include "data/master/TextMaster.h"

#include "data/global/GlobalData.h"
#include "engine/base/Strings.h"
#include "engine/ui/Label.h"

namespace Ombrisel2 {
namespace {

constexpr char digits[] = "0123456789";

/// Replaces each `opening` + number + '^' by what `lookUp` gives for the number, if it gives anything.
std::string ReplaceNumbered(std::string_view text, std::string_view opening,
                            const std::function<std::optional<std::string>(int)>& lookUp) {
    std::string result;
    // Each round cuts the handled part off `text` and appends to `result`, so what `lookUp`
    // returns is not searched again here.
    for (size_t start = text.find(opening); start != text.npos; start = text.find(opening)) {
        const size_t first = start + opening.size();
        const size_t end = text.find_first_not_of(digits, first);
        const bool closed = end != text.npos && text[end] == '^';
        // With "a^I5^b" and the opening "^I", `start` is 1, `first` 3 and `end` 4, which gives the
        // number 5 and leaves "b" for the next round.
        const std::optional<int> number = closed ? ParseInt(text.substr(first, end - first)) : std::nullopt;
        const std::optional<std::string> replacement = number ? lookUp(*number) : std::nullopt;

        // Without a replacement the opening is copied and passed over, so the placeholder stays in
        // the text and the search moves on.
        result += text.substr(0, replacement ? start : first);
        result += replacement.value_or("");
        text.remove_prefix(replacement ? end + 1 : first);
    }
    return result += text;
}

/// The argument that a "{n}" at the start of `text` names, or null.
const std::string* ArgumentAt(std::string_view text, std::span<const std::string> arguments) {
    if (!text.starts_with('{')) return nullptr;
    const size_t end = text.find_first_not_of(digits, 1);
    if (end == text.npos || text[end] != '}') return nullptr;
    const std::optional<int> index = ParseInt(text.substr(1, end - 1));
    // A number beyond the arguments gives null, so its braces are printed as they are.
    return index && *index < std::ssize(arguments) ? &arguments[*index] : nullptr;
}

std::string FillArguments(std::string_view text, std::span<const std::string> arguments) {
    std::string result;
    while (!text.empty()) {
        if (const std::string* argument = ArgumentAt(text, arguments)) {
            result += *argument;
            text.remove_prefix(text.find('}') + 1);
        } else {
            result += text.front();
            // A doubled brace counts as one: "{{0}}" comes out as "{0}", without an argument in
            // it.
            text.remove_prefix(text.starts_with("{{") || text.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}

TextMaster& Table() {
    return GlobalData::Get().textMaster;
}

}  // namespace

std::string TextMaster::GetTextWith(int id, std::span<const std::string> arguments) {
    const std::string* raw = FindRaw(id);
    if (!raw) {
        Log::Error("テキストデータID {} が見つかりません", id);
        return fmt::format("-TEXT ERROR- {}", id);
    }
    // Game values go in before the arguments, so a '^' within an argument stays plain text.
    std::string converted = ConvertGameInfoText(*raw);
    return arguments.empty() ? converted : FillArguments(converted, arguments);
}

std::string TextMaster::GetNameWithLevel(int id, int level) {
    return level > 0 ? fmt::format("{} Lv.{}", GetText(id), level) : GetText(id);
}

bool TextMaster::HasText(int id) {
    return FindRaw(id) != nullptr;
}

std::optional<std::string> TextMaster::LookUp(int id) {
    if (!GlobalData::Exists() || Table().text.empty()) return std::nullopt;
    return GetText(id);
}

const std::string* TextMaster::FindRaw(int id) {
    if (!GlobalData::Exists()) return nullptr;
    const auto found = Table().text.find(id);
    return found == Table().text.end() ? nullptr : &found->second;
}

std::string TextMaster::ConvertGameInfoText(std::string text) {
    if (text.find('^') == text.npos) return text;
    text = ReplaceAll(text, "^G^", std::to_string(LiveSave().playerData.Gold()));
    text = ReplaceAll(text, "^C^", std::to_string(LiveSave().playerData.Crystal()));
    // Names enter after gold and crystals are done, so "^G^" in a name stays as it is, while
    // "^H5^" in one is still filled in below.
    text = ReplaceNumbered(text, "^I", [](int itemId) -> std::optional<std::string> {
        const ItemMaster* item = Masters().itemMaster.Find(itemId);
        if (!item) return std::nullopt;
        // A name is taken as it stands, so that one which names itself cannot recur for ever.
        const std::string* name = FindRaw(item->nameID);
        return name ? *name : item->GetNameText();
    });
    return ReplaceNumbered(
        text, "^H", [](int itemId) { return std::to_string(LiveSave().itemDataList.GetItemCount(itemId)); });
}

void TextMaster::Load(Define::Language language, std::function<void()> done) {
    Table().isLoaded = false;
    const TableSource::Kind source = TableSource::ForTexts();
    TableSource::Fetch(source, filename, [=](const TableSource::Result& file) {
        // A packaged file that is missing counts as an empty one and clears the table; for the
        // other sources the old texts stay.
        if (file.csv || source == TableSource::Kind::Packaged) Convert(file.csv.value_or(""), language);
        // `loadDone` is still false while `done` runs.
        if (done) done();
        Table().isLoaded = true;
    });
}

bool TextMaster::loadDone() {
    return GlobalData::Exists() && Table().isLoaded;
}

void TextMaster::Convert(std::string_view csv, Define::Language language) {
    Label::script = language == Define::Language::zh_cn   ? Script::SimplifiedChinese
                    : language == Define::Language::zh_tw ? Script::TraditionalChinese
                                                          : Script::Japanese;
    // Column 0 holds the id, so the language with value 0 is in column 1.
    const size_t column = static_cast<size_t>(language) + 1;
    Table().text.clear();
    for (const CSV::Row& row : CSV::Convert(csv)) {
        if (row.size() <= column || row[0].empty()) continue;
        const std::optional<int> id = ParseInt(row[0]);
        // The first row with an id wins; a repeat is logged and dropped, as is an id that is no
        // number.
        if (!id || !Table().text.try_emplace(*id, row[column]).second)
            Log::Error("ErrorConvertNavitext:{}, {}", row[0], row[column]);
    }
}

}  // namespace Ombrisel2
