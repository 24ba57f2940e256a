#include "pack/content/Content.h"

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

std::string Scramble(std::string_view csv) {
    // Any seed will do; one that follows from the text keeps builds repeatable.
    const auto seed = static_cast<WordForm::Word>(csv.size() % WordForm::seedLimit);
    return WordForm::IntArrayToStr(WordForm::C(csv, seed));
}

}  // namespace

Content::Content() {
    for (const Schema& schema : MasterSchemas()) tables.try_emplace(schema.name, schema, references);
}

CsvFiles CompileContent(const std::filesystem::path& folder, const std::filesystem::path& assets) {
    Content content;
    for (const std::filesystem::path& file : SourcesIn(folder / "texts")) content.texts.Read(file);
    ReadTables(folder / "tables", content);

    CompileStory(folder / "story", content);

    CompileBoards(folder / "boards", content);

    if (!assets.empty()) content.references.DefineAssets(assets);
    content.references.Check();

    for (const auto& [name, table] : content.tables) content.files[name] = table.ToCsv();
    content.files["textmaster"] = content.texts.ToCsv();
    return std::move(content.files);
}

void PackContent(const Arguments& arguments) {
    const std::filesystem::path plain = arguments[1];
    const std::filesystem::path scrambled = arguments[2];
    for (const auto& [name, csv] : CompileContent(arguments[0], arguments.size() > 3 ? arguments[3] : "")) {
        WriteOutput(plain / (name + ".csv"), csv);
        WriteOutput(scrambled / name, Scramble(csv));
    }
}

}  // namespace Ombrisel2::Pack
