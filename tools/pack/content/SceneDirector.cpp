/*
 * Turns one stage direction into the several command rows it takes, and hands them to SceneRows in
 * the order in which they are to play. The stage, the open windows and the last speaker are
 * remembered from call to call, so directions must arrive in script order, each after At has set
 * the line to blame. Entrances, exits and clips go through StartClip, WalkTo and Wait; speech and
 * notes share the set of open windows, which decides whether a closing row is written.
 */
#include "pack/content/SceneDirector.h"

#include <fmt/format.h>

namespace Ombrisel2::Pack {

namespace {

constexpr int wingsX = 120;
constexpr int captionHeight = -200;
/// Over the heads of the figures.
constexpr int noteHeight = 130;
constexpr float walkSeconds = 0.6f;
constexpr float beatSeconds = 0.7f;

struct Spot {
    int x;
    int y;
};

/// Where a group of one, two or three stands on the right; those further out stand a little nearer the
/// viewer.
const std::vector<std::vector<Spot>> formations{
    {}, {{28, 0}}, {{22, 3}, {56, -3}}, {{16, 9}, {38, 0}, {60, -9}}};

/// Each clip as the player takes it: a name, then 1 to play it once or 0 to loop it.
const std::map<std::string, std::string> clipSequences{
    {"Idle", "Idle:0"},
    {"Walk", "Walk:0"},
    {"Sad", "Sad:0"},
    {"Fall", "Fall:1"},
    {"Jump", "Jump:1:Idle:0"},
    {"Surprise", "Surprise:1:Idle:0"},
    {"Nod", "Nod:1:Idle:0"},
    {"Shake", "Shake:1:Idle:0"},
    {"Cheer", "Cheer:1:Idle:0"},
    {"Attack", "Attack:1:Idle:0"},
    {"Special", "Special:1:Idle:0"},
};

// The wing on the figure's own side, so nobody crosses the middle to come or go. An x of 0 counts
// as left and gives -120.
int WingsBehind(const SceneDirector::Mark& mark) {
    return mark.x > 0 ? wingsX : -wingsX;
}

}  // namespace

void SceneDirector::Cast(std::span<const std::string> left, std::span<const std::string> right) {
    std::vector<Mark> marks;
    for (const auto& [group, side] : {std::pair{left, -1}, std::pair{right, 1}}) {
        // The index into formations is the size of the group, so its four entries allow 0 to 3
        // figures. An empty group is valid and adds nobody.
        if (group.size() >= formations.size()) place.Fail("there is room for three figures on a side");
        for (size_t i = 0; i < group.size(); ++i) {
            const Spot spot = formations[group.size()][i];
            // The left side is the right one mirrored: two figures stand at x 22 and 56 on the
            // right, at -22 and -56 on the left, with the same y.
            marks.push_back({group[i], side * spot.x, spot.y});
        }
    }
    Enter(marks);
}

void SceneDirector::Enter(std::span<const Mark> marks) {
    for (const Mark& mark : marks) {
        // try_emplace leaves an existing entry alone and reports false, which also catches a name
        // given twice in one cast.
        if (!onStage.try_emplace(mark.figure, mark).second) {
            place.Fail(fmt::format("{} is on the stage already", mark.figure));
        }
        // The figure is created out in the wings at its final height; WalkTo then brings it to its
        // x.
        rows.Add(place, "SSCreate", fmt::format("{}:{}:0:{}", WingsBehind(mark), mark.y, mark.figure),
                 mark.figure);
        if (mark.x > 0) rows.Add(place, "SSFlip", mark.figure, "1");
        WalkTo(mark);
    }
    // One wait serves the whole group, since the walks start together. Walk loops, so each figure
    // has to be put back to Idle once it has arrived.
    Wait(walkSeconds);
    for (const Mark& mark : marks) StartClip(mark.figure, "Idle");
}

void SceneDirector::Exit(const std::string& figure) {
    // extract takes the figure off the stage but keeps its entry alive in the node, so the
    // reference to the mark below stays valid until the method returns.
    const auto leaving = onStage.extract(figure);
    if (!leaving) place.Fail(fmt::format("\"{}\" is not on the stage", figure));
    const Mark& mark = leaving.mapped();
    CloseWindows();
    // The opposite of the flip used on entering, because the figure now walks away from the
    // middle.
    rows.Add(place, "SSFlip", figure, mark.x > 0 ? "0" : "1");
    WalkTo({figure, WingsBehind(mark), mark.y});
    Wait(walkSeconds);
}

void SceneDirector::Act(const std::string& figure, const std::string& clip) {
    StartClip(figure, clip);
    Wait(beatSeconds);
}

void SceneDirector::Say(const std::string& speaker, const std::string& clip, int text) {
    // Speech uses the upper and lower windows only, so a note still open in the centre has to go
    // first.
    Close(Window::Centre);
    if (!clip.empty()) StartClip(speaker, clip);
    // The window changes only with the speaker. It starts as Upper, so lines by A, A, B go to
    // Lower, Lower, Upper. Closing the windows does not reset this: the same speaker comes back in
    // the same window.
    if (speaker != lastSpeaker) lastWindow = lastWindow == Window::Upper ? Window::Lower : Window::Upper;
    lastSpeaker = speaker;
    openWindows.insert(lastWindow);
    rows.Add(place, lastWindow == Window::Upper ? "SerifU" : "SerifD", speaker, std::to_string(text));
}

void SceneDirector::Note(int text) {
    Narrate(noteHeight, text);
}

void SceneDirector::Caption(int text) {
    Narrate(captionHeight, text);
}

void SceneDirector::CloseWindows() {
    for (const Window window : {Window::Upper, Window::Centre, Window::Lower}) Close(window);
}

void SceneDirector::Show(const std::string& picture) {
    CloseWindows();
    rows.Add(place, "PrefabOpe", "0", picture);
    Wait(beatSeconds);
}

void SceneDirector::Hide(const std::string& picture) {
    CloseWindows();
    rows.Add(place, "PrefabOpe", "1", picture);
}

void SceneDirector::Quake() {
    rows.Add(place, "SE", "Rumble");
    rows.Add(place, "Shake", "0");
    Wait(beatSeconds);
    rows.Add(place, "Shake", "1");
}

// Windows are closed before every jump and every label, so that it is known at each row which are open.
void SceneDirector::Label(const std::string& name) {
    CloseWindows();
    rows.AddLabel(place, name);
}

void SceneDirector::Command(std::string_view name, const std::string& first, const std::string& second) {
    const StoryCommand* command = FindStoryCommand(name);
    // An unknown name gives null here and is left for rows.Add to reject with a message.
    if (command && (command->Branches() || name == "Select")) CloseWindows();
    rows.Add(place, name, first, second);
    // SceneRows forgets its actors at the same command. Both must do so, or a figure could not
    // enter again after the battle.
    if (name == "AppearEnemy") onStage.clear();
}

void SceneDirector::Narrate(int height, int text) {
    // A centre window that is already open is not closed first; the new message simply follows in
    // it.
    Close(Window::Upper);
    Close(Window::Lower);
    openWindows.insert(Window::Centre);
    rows.Add(place, "SystemMessage", std::to_string(height), std::to_string(text));
}

void SceneDirector::Close(Window window) {
    // Closing a closed window would show it again for the length of its animation.
    if (openWindows.erase(window))
        rows.Add(place, "CloseSystemMessage", std::to_string(static_cast<int>(window)));
}

void SceneDirector::StartClip(const std::string& figure, const std::string& clip) {
    const auto sequence = clipSequences.find(clip);
    if (sequence == clipSequences.end()) place.Fail(fmt::format("there is no clip {}", clip));
    rows.Add(place, "SSAnim", figure, sequence->second);
}

void SceneDirector::WalkTo(const Mark& mark) {
    StartClip(mark.figure, "Walk");
    // The fields are x, y, z and seconds, as in 28:0:0:0.6. The row does not wait for the walk to
    // end, so callers add a Wait of the same length.
    rows.Add(place, "SSMove", mark.figure, fmt::format("{}:{}:0:{}", mark.x, mark.y, walkSeconds));
}

void SceneDirector::Wait(float seconds) {
    rows.Add(place, "Wait", fmt::format("{}", seconds));
}

}  // namespace Ombrisel2::Pack
