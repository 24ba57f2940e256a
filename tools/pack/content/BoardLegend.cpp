/*
 * Reads the legend that gives the characters of a quest board their meaning. ReadBoardLines cuts a
 * text into words, and BoardLegend::Add checks a line's shape and files it under its symbol
 * without looking anything up. Resolve later has a LineReader apply a symbol's lines, in the order
 * they were added, for one particular quest, because panel names, enemies and levels can depend on
 * the quest's chapter. CheckLevels looks at the combined result last. Mistakes are reported at the
 * place of a legend line.
 */
#include "pack/content/BoardLegend.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <span>
#include <sstream>

#include <fmt/format.h>

namespace Ombrisel2::Pack {
namespace {

// Where the panel stands among the words of `SYMBOL = PANEL OPTION...`; the options begin right
// after it.
constexpr size_t panelWord = 2;
constexpr int enemiesPerChapter = 100;

// Hands the id back, so that a caller can record a reference and use its id in one expression.
int Refer(const LegendLine& line, const BoardCatalogue& catalogue, const char* kind, int id) {
    catalogue.references.Require(line.place, kind, std::to_string(id));
    return id;
}

/// "a/b/c" as three choices. A shorter list is filled up with its last entry.
std::array<std::string, 3> Choices(const LegendLine& line, const std::string& list) {
    std::array<std::string, 3> choices;
    std::istringstream stream(list);
    std::string entry;
    // "a/b" gives a, b, b: reading the last entry reaches the end of the stream, after which
    // `entry` keeps its value for the remaining choices.
    for (std::string& choice : choices) {
        if (stream.good()) std::getline(stream, entry, '/');
        choice = entry;
    }
    // The stream is still good only if the third entry ended at a slash, so "a/b/c/" is refused as
    // well as "a/b/c/d".
    if (stream.good()) line.place.Fail("at most three choices can be listed");
    return choices;
}

// Replaces the first mark only; a text without the mark stays as it is.
void Substitute(std::string& text, std::string_view mark, int value) {
    const size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), std::to_string(value));
}

/// Gives the words of one legend line their meaning on one board.
class LineReader {
public:
    LineReader(const LegendLine& line, const BoardQuest& quest, const BoardCatalogue& catalogue)
        : line(line), quest(quest), catalogue(catalogue) {}

    /// Writes the line into a symbol, for the levels from which it holds.
    void ApplyTo(Board::Symbol& symbol) const {
        const std::string& head = line.words[0];
        // The level follows the symbol and its '@'. After "a = X" and "a@4 = Y", levels 1 to 3
        // hold X and 4 to 9 hold Y, since a line fills all levels from its own upward.
        const int firstLevel = head.size() == 1 ? 1 : Level(head.substr(2));
        for (int level = firstLevel; level <= Board::levelCount; ++level) {
            symbol.byLevel[level - 1] = PlacementAt(level, symbol);
        }
    }

private:
    Placement PlacementAt(int level, Board::Symbol& symbol) const {
        // Starts from the defaults, so a line for a level inherits no options from the line it
        // replaces and must repeat those it wants to keep. The line is read anew for each level,
        // as {level} can change the panel.
        Placement placement;
        std::ranges::transform(Choices(line, line.words[panelWord]), placement.panels.begin(),
                               [&](const std::string& name) { return Panel(name, level); });
        for (const std::string& option : std::span(line.words).subspan(panelWord + 1)) {
            const size_t equals = option.find('=');
            const std::string name = option.substr(0, equals);
            // An option without '=', such as "hidden", has an empty value. The test is needed
            // because npos + 1 would wrap to 0 and give the whole option.
            const std::string value = equals == std::string::npos ? "" : option.substr(equals + 1);
            if (SetPlacementOption(placement, name, value)) continue;
            if (!SetCellOption(symbol, name, value))
                line.place.Fail(fmt::format("unknown option '{}'", option));
            // Reached only by options that belong to the whole cell. They have one value for all
            // levels, so a line written as SYMBOL@LEVEL may not set them.
            if (line.words[0].size() > 1)
                line.place.Fail(fmt::format("'{}' cannot change with the level", name));
        }
        CheckComplete(placement);
        return placement;
    }

    bool SetPlacementOption(Placement& placement, const std::string& name, const std::string& value) const {
        if (name == "enemy") {
            std::ranges::transform(Choices(line, value), placement.enemies.begin(),
                                   [&](const std::string& enemy) { return Enemy(enemy); });
        } else if (name == "rank") {
            placement.extraRank = Number(value);
        } else if (name == "hp") {
            placement.hpPercent = Number(value);
        } else if (name == "cost") {
            placement.costPercent = Number(value);
        } else if (name == "scene") {
            placement.scene = Scene(value);
        } else if (name == "clears" || name == "price") {
            // Both names write the same field, so the later one on a line wins.
            placement.openCondition = Number(value);
        } else if (name == "to" && value.size() == 1) {
            // A target is a single character of the grid; a longer or empty value is reported as
            // an unknown option.
            placement.warpTarget = value[0];
        } else {
            return false;
        }
        return true;
    }

    bool SetCellOption(Board::Symbol& symbol, const std::string& name, const std::string& value) const {
        if (name == "hidden") {
            symbol.hidden = true;
        } else if (name == "unavoidable") {
            symbol.onEveryRoad = true;
        } else if (name == "theme") {
            symbol.theme = Theme(value);
        } else if (name == "from") {
            symbol.firstLevel = Level(value);
        } else if (name == "only") {
            // "from" leaves the last level alone, while "only" narrows the range to a single
            // level.
            symbol.firstLevel = symbol.lastLevel = Level(value);
        } else {
            return false;
        }
        return true;
    }

    void CheckComplete(const Placement& placement) const {
        using enum PanelEffect;
        // Inside this function `Enemy` means the panel effect, which hides the method of that
        // name.
        const PanelEffect effect = placement.Effect();
        for (const PanelKind& panel : placement.panels) {
            // NoMove panels must agree in their parameter too; for other effects the three choices
            // may differ in it.
            const bool sameGround = effect != NoMove || panel.parameter == placement.panels[0].parameter;
            if (panel.effect != effect || !sameGround)
                line.place.Fail("the panels of one cell must act alike");
            if (effect == Treasure && quest.emptyChests.contains(panel.parameter)) {
                line.place.Fail(fmt::format("quest {} names no prize for this chest", quest.id));
            }
        }
        const bool fights = effect == Enemy || effect == CheckPoint || effect == Goal;
        // Choices fills all three enemies or none, so a zero in the first means that the option
        // was not given.
        if (fights && placement.enemies[0] == 0) line.place.Fail("this panel needs enemy=");
        if (effect == Warp && placement.warpTarget == 0) line.place.Fail("a warp needs to=");
    }

    // Takes the name by value to fill in its marks: in quest 203, which is of chapter 3,
    // "Wall{chapter}-{level}" becomes "Wall3-4" at level 4.
    PanelKind Panel(std::string name, int level) const {
        Substitute(name, "{chapter}", quest.Chapter());
        Substitute(name, "{level}", level);
        const auto panel = catalogue.panels.find(name);
        if (panel == catalogue.panels.end()) line.place.Fail(fmt::format("there is no panel '{}'", name));
        return panel->second;
    }

    int Enemy(std::string_view text) const {
        const int number = Number(text);
        // A number below 100 counts within the chapter: in chapter 3, 7 means enemy 307, while 412
        // is taken as it stands.
        const int id = number < enemiesPerChapter ? quest.Chapter() * enemiesPerChapter + number : number;
        return Refer(line, catalogue, "enemymaster", id);
    }

    int Scene(std::string_view text) const {
        // A plus sign counts from the quest's own first scene: "+2" in quest 203 is 10000 + 2030 +
        // 2 = 12032. Without the sign the number is the id itself.
        const int opening = 10000 + 10 * quest.id;
        return Refer(line, catalogue, "cutscenemaster", Number(text) + (text.starts_with('+') ? opening : 0));
    }

    int Theme(std::string_view text) const {
        const int theme = Number(text);
        // Checked before Refer, so that a theme out of range is not recorded as a reference.
        if (theme < 1 || theme > Board::lastTheme)
            line.place.Fail(fmt::format("there is no theme {}", theme));
        return Refer(line, catalogue, "panelthememaster", theme);
    }

    int Level(std::string_view text) const {
        const int level = Number(text);
        // A plus sign counts from the chapter and stops at the last level: in chapter 3, "+2" is
        // level 5 and "+8" is level 9.
        if (text.starts_with('+')) return std::min(quest.Chapter() + level, Board::levelCount);
        if (level < 1 || level > Board::levelCount)
            line.place.Fail(fmt::format("there is no level {}", level));
        return level;
    }

    int Number(std::string_view text) const { return ReadBoardNumber(line, text); }

    // The reader borrows all three, which must outlive it; Resolve makes one for a single
    // statement.
    const LegendLine& line;
    const BoardQuest& quest;
    const BoardCatalogue& catalogue;
};

/// The game counts chests and finds the start without looking at a level's replacements, and reads no level
/// from a hidden cell.
void CheckLevels(const LegendLine& line, const Board::Symbol& symbol) {
    for (const Placement& placement : symbol.byLevel) {
        for (const PanelEffect fixed : {PanelEffect::Treasure, PanelEffect::Start}) {
            // Looks at both sides, to catch a chest that turns into something else as well as
            // something else that turns into a chest. A chest whose panel differs through {level}
            // fails too.
            const bool involved = placement.Effect() == fixed || symbol.byLevel[0].Effect() == fixed;
            if (involved && placement != symbol.byLevel[0]) {
                line.place.Fail(
                    "a chest or the start cannot change with the level; a chest can take from= or only=");
            }
        }
    }
    if (symbol.hidden && (symbol.firstLevel != 1 || symbol.lastLevel != Board::levelCount)) {
        line.place.Fail("a hidden cell exists at every level");
    }
}

}  // namespace

BoardLegend BoardLegend::Read(const std::filesystem::path& file, std::string_view text) {
    BoardLegend legend;
    for (LegendLine& line : ReadBoardLines(file, text)) {
        if (!line.words.empty()) legend.Add(std::move(line));
    }
    return legend;
}

void BoardLegend::Add(LegendLine line) {
    const std::string head = line.words[0];
    // "a@3" has a level; "a@" and "ab" are neither form and are refused below.
    const bool hasLevel = head.size() > 2 && head[1] == '@';
    if (line.words.size() <= panelWord || line.words[1] != "=" || (head.size() > 1 && !hasLevel)) {
        line.place.Fail("expected SYMBOL = PANEL or SYMBOL@LEVEL = PANEL");
    }
    // A line with a level says nothing of the levels below it, so a plain line has to come first.
    // Its place at the front is also what Label relies on.
    if (hasLevel && !Has(head[0]))
        line.place.Fail(fmt::format("'{}' needs a line without a level first", head[0]));
    // Drops the symbol's lines for single levels along with its plain one, so a board that
    // redefines a shared symbol starts afresh.
    if (!hasLevel) lines.erase(head[0]);
    lines[head[0]].push_back(std::move(line));
}

std::optional<int> BoardLegend::Label(char symbol, const BoardCatalogue& catalogue) const {
    // The symbol must be in the legend, or `at` throws; callers ask Has first.
    const LegendLine& line = lines.at(symbol).front();
    if (line.words[panelWord] != "Label") return std::nullopt;
    // The id is the last word, as in "L = Label 12". With the id left out, the last word is
    // "Label" itself, which fails as a number.
    return Refer(line, catalogue, Kind::text, ReadBoardNumber(line, line.words.back()));
}

Board::Symbol BoardLegend::Resolve(char symbol, const BoardQuest& quest,
                                   const BoardCatalogue& catalogue) const {
    // The theme starts as the chapter's number and stays so unless a line sets theme=.
    Board::Symbol resolved{.theme = quest.Chapter()};
    for (const LegendLine& line : lines.at(symbol)) LineReader(line, quest, catalogue).ApplyTo(resolved);
    // Needs all lines applied, since a later one may change what an earlier one put at some
    // levels.
    CheckLevels(lines.at(symbol).back(), resolved);
    return resolved;
}

std::vector<LegendLine> ReadBoardLines(const std::filesystem::path& file, std::string_view text) {
    std::vector<LegendLine> lines;
    std::istringstream stream{std::string(text)};
    for (std::string row; std::getline(stream, row);) {
        // A '#' starts a comment anywhere in a row, so it cannot serve as a symbol in a legend.
        std::istringstream words(row.substr(0, row.find('#')));
        // Blank rows are kept as lines without words, because the count of lines so far gives the
        // next line's number.
        lines.push_back(
            {{file, static_cast<int>(lines.size()) + 1}, {std::istream_iterator<std::string>(words), {}}});
    }
    return lines;
}

int ReadBoardNumber(const LegendLine& line, std::string_view text) {
    // from_chars accepts a minus sign but no plus, so the plus is cut off here. Callers that give
    // it a meaning look at the text themselves.
    const std::string_view digits = text.substr(text.starts_with('+') ? 1 : 0);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Comparing the end refuses trailing characters, as in "12x"; a number too large for an int
    // gives an error.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        line.place.Fail(fmt::format("'{}' is not a number", text));
    }
    return number;
}

}  // namespace Ombrisel2::Pack
