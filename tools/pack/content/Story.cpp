/*
 * Compiles story scripts into the cut-scene table, the event table and the texts. Each file is
 * parsed whole into statements, then cut into scenes at the lines whose first word is "scene". A
 * statement without a text is a direction; one with a text is a question with its answers or
 * something said or narrated. Both go through a SceneDirector to the SceneRows of that scene,
 * which are written out when its last statement has been handled. Text numbers run on through
 * scenes and files, so they depend on reading order.
 */
#include "pack/content/Story.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "pack/content/SceneDirector.h"

namespace Ombrisel2::Pack {

namespace {

constexpr int firstTextId = 500000;
// Quest scenes are numbered in blocks of ten: scenes 10020 to 10029 belong to quest 2.
constexpr int firstQuestScene = 10000;
constexpr int scenesPerQuest = 10;
constexpr int mostAnswers = 3;

/// A line of a script: some words and, after a colon, a text in four languages.
struct Statement {
    Place place;
    std::vector<std::string> words;
    std::optional<Translations> text;

    // Parse rejects a statement without words, so there is always a first one.
    const std::string& Keyword() const { return words.front(); }
    /// The word at that index, or "".
    std::string Word(size_t index) const { return index < words.size() ? words[index] : ""; }

    int Number(size_t index) const {
        const std::optional<int> number = ParseInt(Word(index));
        if (!number) place.Fail(fmt::format("\"{}\" is not a whole number", Word(index)));
        return *number;
    }

    /// Whether it is that keyword with that many words after it.
    bool Is(std::string_view keyword, size_t arguments) const {
        // The keyword itself is not counted: "exit Anna" is "exit" with one argument.
        return Keyword() == keyword && words.size() == arguments + 1;
    }
};

using Statements = std::span<const Statement>;

Statement Parse(const SourceLine& line) {
    Statement statement{line.place};
    std::string_view head = line.text;
    // A colon inside a command's parameter has no space after it.
    if (const size_t colon = head.find(": "); colon != head.npos) {
        const std::vector<std::string> cells = SplitCells(head.substr(colon + 1));
        // Must come before the cells are indexed, as a line with fewer would be read past its end.
        if (cells.size() != Translations().size()) line.place.Fail("a text is four languages");
        statement.text = {cells[0], cells[1], cells[2], cells[3]};
        head = head.substr(0, colon);
    }
    for (const std::string_view word : Words(head)) statement.words.emplace_back(word);
    // Reached by a line that begins with its colon, where nothing is left in front of the text.
    if (statement.words.empty()) line.place.Fail("nobody says this");
    return statement;
}

/// Compiles scenes one after another, numbering their texts as it goes.
class StoryCompiler {
public:
    explicit StoryCompiler(Content& content) : content(content) {}

    void CompileFile(const std::filesystem::path& file) {
        // Scenes are passed on as views into this vector, so it is filled completely first and not
        // changed afterwards.
        std::vector<Statement> statements;
        for (const SourceLine& line : ReadLines(file)) statements.push_back(Parse(line));
        for (auto header = statements.cbegin(); header != statements.cend();) {
            // Finds the next scene or the end of the file. The first statement is taken as a
            // header whatever it says, and CompileScene rejects it if it is something else.
            const auto next = std::ranges::find(header + 1, statements.cend(), "scene", &Statement::Keyword);
            CompileScene(*header, {header + 1, next});
            header = next;
        }
    }

private:
    void CompileScene(const Statement& header, Statements body) {
        if (!header.Is("scene", 1) && !(header.Is("scene", 3) && header.Word(2) == "quest")) {
            header.place.Fail("a scene begins with \"scene ID\" or \"scene ID quest ID\"");
        }
        const int id = header.Number(1);
        // Finished scenes are in the table already, so this also finds an id used in an earlier
        // file.
        if (const TableRow* other = content.tables.at("cutscenemaster").Find(id)) {
            header.place.Fail(fmt::format("scene {} is already at {}", id, other->place.ToString()));
        }
        // A text on the header is the scene's description in the event viewer. The same condition
        // makes SceneRows refuse commands that would act again in a replay.
        if (header.text) AddEvent(header, id);

        SceneRows rows(content, id, header.text.has_value());
        SceneDirector director(rows);
        while (!body.empty()) {
            const Statement& statement = body.front();
            // The statement is taken off before it is handled, so that Ask receives what follows
            // the question and can return what is left after the answers.
            body = body.subspan(1);
            director.At(statement.place);
            if (!statement.text) {
                Direct(director, statement);
            } else if (statement.Is("ask", 0)) {
                body = Ask(director, statement, body);
            } else {
                Speak(director, statement);
            }
        }
        rows.Finish(header.place);
    }

    void AddEvent(const Statement& header, int scene) {
        // A quest given in the header wins; otherwise it follows from the scene number: 10023
        // gives (10023 - 10000) / 10 = 2.
        const int quest =
            header.words.size() > 2 ? header.Number(3) : (scene - firstQuestScene) / scenesPerQuest;
        // The viewer opens only for a cleared quest, so its scenes need no lock of their own.
        content.tables.at("eventmaster")
            .Add(header.place, {{"scene", std::to_string(scene)},
                                {"quest", std::to_string(quest)},
                                {"description", std::to_string(AddText(header))},
                                {"unlocked", "yes"}});
    }

    /// Compiles a question with the answers below it, and returns what follows them.
    Statements Ask(SceneDirector& director, const Statement& question, Statements rest) {
        const auto isAnswer = [](const Statement& line) { return line.text && line.Is("answer", 1); };
        // Counts the unbroken run of answers right below the question. An answer without exactly
        // one label ends the run and is later rejected by Speak.
        const auto count = std::ranges::find_if_not(rest, isAnswer) - rest.begin();
        if (count < 1 || count > mostAnswers) {
            question.place.Fail(fmt::format("a question needs 1 to {} answers", mostAnswers));
        }
        // The director closes the open windows before Select. The count tells how many SelectText
        // rows follow, so nothing may be added between them.
        director.Command("Select", std::to_string(AddText(question)), std::to_string(count));
        for (const Statement& answer : rest.first(count)) {
            director.At(answer.place);
            director.Command("SelectText", std::to_string(AddText(answer)), answer.Word(1));
        }
        return rest.subspan(count);
    }

    void Speak(SceneDirector& director, const Statement& line) {
        // Answers that belong to a question are consumed by Ask and do not get here. Without this
        // test a stray one would be taken for a speaker called "answer".
        if (line.Keyword() == "answer") line.place.Fail("an answer names a label and follows a question");
        if (line.words.size() > 2) line.place.Fail("only a speaker and a clip may stand before a text");
        if (line.Is("note", 0)) return director.Note(AddText(line));
        if (line.Is("caption", 0)) return director.Caption(AddText(line));
        // Whatever is left is a speaker. Without a clip Word gives "", and Say then starts none.
        director.Say(line.Keyword(), line.Word(1), AddText(line));
    }

    // Tries the director's own directions first and passes the rest on as a plain command. A
    // direction with the wrong number of words also falls through to there, where SceneRows
    // rejects a name it does not know.
    static void Direct(SceneDirector& director, const Statement& line) {
        if (line.Keyword() == "cast") return Cast(director, std::span(line.words).subspan(1));
        // Only x is given and y stays 0. The sign decides the side: "enter Anna -30" brings her on
        // from the left.
        if (line.Is("enter", 2))
            return director.Enter(std::array{SceneDirector::Mark{line.Word(1), line.Number(2)}});
        if (line.Is("exit", 1)) return director.Exit(line.Word(1));
        if (line.Is("act", 2)) return director.Act(line.Word(1), line.Word(2));
        if (line.Is("show", 1)) return director.Show(line.Word(1));
        if (line.Is("hide", 1)) return director.Hide(line.Word(1));
        if (line.Is("quake", 0)) return director.Quake();
        if (line.Is("close", 0)) return director.CloseWindows();
        if (line.Is("label", 1)) return director.Label(line.Word(1));
        if (line.words.size() > 3) line.place.Fail("a command has at most two parameters");
        director.Command(line.Keyword(), line.Word(1), line.Word(2));
    }

    static void Cast(SceneDirector& director, std::span<const std::string> names) {
        // "cast A B / C" puts A and B on the left and C on the right. Without a slash they are all
        // on the left, and the right side is empty; the test keeps the iterator from moving past
        // the end.
        const auto slash = std::ranges::find(names, "/");
        director.Cast({names.begin(), slash}, {slash == names.end() ? slash : slash + 1, names.end()});
    }

    // Returns the number just used and moves on to the next. The statement must have a text, which
    // the callers have tested. A text inserted in a script shifts the numbers of those after it.
    int AddText(const Statement& statement) {
        content.texts.Add(statement.place, nextTextId, *statement.text);
        return nextTextId++;
    }

    Content& content;
    int nextTextId = firstTextId;
};

}  // namespace

void CompileStory(const std::filesystem::path& folder, Content& content) {
    // One compiler serves the whole folder; a new one for each file would start again at the first
    // text number and give ids out twice.
    StoryCompiler compiler(content);
    for (const std::filesystem::path& file : SourcesIn(folder)) compiler.CompileFile(file);
}

}  // namespace Ombrisel2::Pack
