/*
 * Gathers texts by id, checks that their translations agree, and writes them as CSV in order of
 * id. Read takes them from a file and passes them to Add, which other code can call as well; both
 * share one map, so an id may be used only once across all sources.
 */
#include "pack/content/Texts.h"

#include <set>

#include <fmt/format.h>

#include "data/master/CSV.h"
#include "engine/base/Strings.h"

namespace Ombrisel2::Pack {

namespace {

// In the order of the file's columns and of Translations.
constexpr std::array languages{"Japanese", "English", "Simplified Chinese", "Traditional Chinese"};

/// The argument numbers that a text uses: 0 for "{0}" and for "{0:D2}".
std::set<int> Placeholders(std::string_view text) {
    std::set<int> numbers;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        const std::string_view rest = text.substr(open + 1);
        // "{0:D2}" is cut at the colon and gives 0. Braces around anything but a number are
        // skipped.
        if (const auto number = ParseInt(rest.substr(0, rest.find_first_of(":,}")))) numbers.insert(*number);
    }
    return numbers;
}

}  // namespace

void Texts::Read(const std::filesystem::path& file) {
    for (const auto& [place, line] : ReadLines(file)) {
        const std::vector<std::string> cells = SplitCells(line);
        if (cells.size() != 1 + languages.size()) place.Fail("a text is an id and four languages");
        const std::optional<int> id = ParseInt(cells[0]);
        if (!id) place.Fail(fmt::format("\"{}\" is not a text id", cells[0]));
        Add(place, *id, {cells[1], cells[2], cells[3], cells[4]});
    }
}

void Texts::Add(const Place& place, int id, const Translations& translations) {
    for (size_t i = 0; i < languages.size(); ++i) {
        if (translations[i].empty()) place.Fail(fmt::format("the {} is missing", languages[i]));
        // Compares sets, so a translation may reorder or repeat its arguments but not drop or add
        // one.
        if (Placeholders(translations[i]) != Placeholders(translations[0])) {
            place.Fail(fmt::format("the {} has other placeholders than the {}", languages[i], languages[0]));
        }
    }
    const auto [text, isNew] = texts.try_emplace(id, Text{place, translations});
    if (!isNew) place.Fail(fmt::format("text {} is already at {}", id, text->second.place.ToString()));
    references.Define(Kind::text, std::to_string(id));
}

std::string Texts::ToCsv() const {
    std::string csv;
    for (const auto& [id, text] : texts) {
        CSV::Row row{std::to_string(id)};
        for (const std::string& words : text.translations) {
            // The sources write a line break as \n and a space as \s, two characters each; they
            // are replaced only on output.
            row.push_back(ReplaceAll(ReplaceAll(words, "\\n", "\n"), "\\s", " "));
        }
        csv += CSV::WriteRow(row);
    }
    return csv;
}

}  // namespace Ombrisel2::Pack
