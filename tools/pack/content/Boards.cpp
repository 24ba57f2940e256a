/*
 * Compiles each quest's board into two entries of content.files. CompileBoards builds the panel
 * catalogue and the shared legend once, then takes each quest row through ReadBoard, ProveRoutes
 * and the two functions of BoardWriter. ProveRoutes throws before anything of that board is
 * stored, so a board that fails its proof adds no files. At the end, a source in the folder that
 * no quest has used is an error too.
 */
#include "pack/content/Boards.h"

#include <algorithm>

#include <fmt/format.h>

#include "pack/content/BoardReader.h"
#include "pack/content/BoardRoutes.h"
#include "pack/content/BoardWriter.h"

namespace Ombrisel2::Pack {
namespace {

// Chests are numbered 0 for the items, 1 to 6 for the six equips and 7 for the rare item.
constexpr int itemChest = 0;
constexpr int firstEquipChest = 1;
constexpr int rareChest = 7;

/// The parameter of some panels is a row of another table.
void RequireParameter(const TableRow& row, const PanelKind& panel, References& references) {
    using enum PanelEffect;
    const std::string id = std::to_string(panel.parameter);
    if (panel.effect == Shop) references.Require(row.place, "shopmaster", id);
    if (panel.effect == Item || panel.effect == BurriedTreasure)
        references.Require(row.place, "itemmaster", id);
}

BoardCatalogue Catalogue(Content& content) {
    BoardCatalogue catalogue{.references = content.references};
    for (const TableRow& row : content.tables.at("sugorokupanelmaster").Rows()) {
        const PanelKind panel{row.Int("id"), static_cast<PanelEffect>(row.Int("effect")),
                              row.Int("effectParam")};
        // try_emplace keeps the first panel of a key and reports the second, which would otherwise
        // be dropped in silence.
        if (!catalogue.panels.try_emplace(row.String("key"), panel).second) {
            row.place.Fail(fmt::format("the key {} is used twice", row.String("key")));
        }
        RequireParameter(row, panel, content.references);
    }
    return catalogue;
}

BoardQuest Quest(const TableRow& row) {
    BoardQuest quest{.id = row.Int("id"), .heading = static_cast<Heading>(row.Int("direction"))};
    if (row.Int("board") != quest.id) row.place.Fail("a quest's board has the quest's id");

    // One zero among the items is enough to count chest 0 as empty.
    if (std::ranges::count(row.columns.at("items"), "0") > 0) quest.emptyChests.insert(itemChest);
    if (row.Int("rareItem") == 0) quest.emptyChests.insert(rareChest);
    for (int chest = firstEquipChest; chest < rareChest; ++chest) {
        // The equips count from 0, so chest 3 looks at index 2.
        if (row.Int("equips", chest - firstEquipChest) == 0) quest.emptyChests.insert(chest);
    }
    return quest;
}

}  // namespace

void CompileBoards(const std::filesystem::path& folder, Content& content) {
    // Content without a folder of boards is allowed and adds no files.
    if (!std::filesystem::is_directory(folder)) return;
    const BoardCatalogue catalogue = Catalogue(content);
    const std::filesystem::path legendFile = folder / "legend.txt";
    const BoardLegend legend = BoardLegend::Read(legendFile, ReadSource(legendFile));

    // The legend is no quest's board, so it is entered up front to pass the last check.
    std::set<std::filesystem::path> used{legendFile};
    for (const TableRow& row : content.tables.at("questmaster").Rows()) {
        const BoardQuest quest = Quest(row);
        // Quest 12 reads 0012.txt and yields QuestMap0012 and Quest0012.
        const std::filesystem::path file = folder / fmt::format("{:04}.txt", quest.id);
        if (!std::filesystem::exists(file))
            row.place.Fail(fmt::format("there is no board {}", file.string()));
        used.insert(file);

        const Board board = ReadBoard(file, ReadSource(file), legend, quest, catalogue);
        ProveRoutes(board);
        content.files[fmt::format("QuestMap{:04}", board.id)] = QuestMapCsv(board);
        content.files[fmt::format("Quest{:04}", board.id)] = BoardLayoutCsv(board);
    }
    for (const std::filesystem::path& file : SourcesIn(folder)) {
        if (!used.contains(file)) Place{file}.Fail("no quest is played on this board");
    }
}

}  // namespace Ombrisel2::Pack
