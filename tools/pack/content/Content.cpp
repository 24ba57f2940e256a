/*
 * Builds the game's CSV files from a content folder and writes them twice, plain and scrambled.
 * One Content object holds the shared state: texts and tables are read into it first, then the
 * story and the boards are compiled with these at hand. References gathers what the content points
 * to along the way and is checked once all of it has been read. Only then are the tables and texts
 * turned into CSV.
 */
#include "pack/content/Content.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "data/save/WordForm.h"
#include "pack/content/Boards.h"
#include "pack/content/Story.h"

namespace Ombrisel2::Pack {

namespace {

void ReadTables(const std::filesystem::path& folder, Content& content) {
    for (const std::filesystem::path& file : SourcesIn(folder)) {
        const auto table = content.tables.find(file.stem().string());
        if (table == content.tables.end()) Place{file}.Fail("the game has no table of this name");
        table->second.Read(file);
    }
}

/// Fails at the first row whose `column` repeats a number or leaves one out, counting up from `first`.
void RequireUnbroken(std::vector<const TableRow*> rows, const std::string& column, int first,
                     const std::function<std::string(int)>& name) {
    // A stable sort keeps rows with the same number in their given order, so the later one is
    // blamed.
    std::ranges::stable_sort(rows, {}, [&](const TableRow* row) { return row->Int(column); });
    for (int expected = first; const TableRow* row : rows) {
        const int value = row->Int(column);
        // The numbers 1, 2, 2 fail at the second 2, where 3 was expected; 1, 3 fail at the 3,
        // because 2 is missing.
        if (value < expected) row->place.Fail(fmt::format("{} is there twice", name(value)));
        if (value > expected) row->place.Fail(fmt::format("there is no {} before it", name(expected)));
        ++expected;
    }
}

/// The game reaches these rows by counting: the next chapter, the next rank, a goal's next level. A gap would
/// stop it there for good.
void RequireSequences(const Content& content) {
    std::vector<const TableRow*> chapters;
    for (const TableRow& row : content.tables.at("chaptermaster").Rows()) chapters.push_back(&row);
    RequireUnbroken(chapters, "id", 0, [](int id) { return fmt::format("chapter {}", id); });

    std::vector<const TableRow*> ranks;
    for (const TableRow& row : content.tables.at("rankupmaster").Rows()) ranks.push_back(&row);
    const auto lowest =
        std::ranges::min_element(ranks, {}, [](const TableRow* row) { return row->Int("id"); });
    // Ranks may start at any number, so the lowest one found is the first. An empty table has no
    // lowest row to read and passes.
    if (lowest != ranks.end())
        RequireUnbroken(ranks, "id", (*lowest)->Int("id"), [](int id) { return fmt::format("rank {}", id); });

    std::map<int, std::vector<const TableRow*>> goals;
    for (const TableRow& row : content.tables.at("achievementmaster").Rows())
        goals[row.Int("goal")].push_back(&row);
    for (const auto& [goal, levels] : goals) {
        RequireUnbroken(levels, "level", 1,
                        [goal](int level) { return fmt::format("level {} of goal {}", level, goal); });
    }
}

std::string Scramble(std::string_view csv) {
    // Any seed will do; one that follows from the text keeps builds repeatable.
    const auto seed = static_cast<WordForm::Word>(csv.size() % WordForm::seedLimit);
    return WordForm::IntArrayToStr(WordForm::C(csv, seed));
}

}  // namespace

Content::Content() {
    // Every table exists before a file is read. ReadTables can therefore tell an unknown name, and
    // a table without a source file is still written out.
    for (const Schema& schema : MasterSchemas()) tables.try_emplace(schema.name, schema, references);
}

CsvFiles CompileContent(const std::filesystem::path& folder, const std::filesystem::path& assets) {
    Content content;
    for (const std::filesystem::path& file : SourcesIn(folder / "texts")) content.texts.Read(file);
    ReadTables(folder / "tables", content);
    RequireSequences(content);

    CompileStory(folder / "story", content);

    CompileBoards(folder / "boards", content);

    if (!assets.empty()) content.references.DefineAssets(assets);
    // Must come after all the reading, since a row may refer to one that is read later.
    content.references.Check();

    for (const auto& [name, table] : content.tables) content.files[name] = table.ToCsv();
    content.files["textmaster"] = content.texts.ToCsv();
    // A member is not moved on return by itself; without std::move the whole map would be copied.
    return std::move(content.files);
}

void PackContent(const Arguments& arguments) {
    const std::filesystem::path plain = arguments[1];
    const std::filesystem::path scrambled = arguments[2];
    // The compile ends before the first write, so an error in the content leaves both folders as
    // they were.
    for (const auto& [name, csv] : CompileContent(arguments[0], arguments.size() > 3 ? arguments[3] : "")) {
        WriteOutput(plain / (name + ".csv"), csv);
        WriteOutput(scrambled / name, Scramble(csv));
    }
}

}  // namespace Ombrisel2::Pack
