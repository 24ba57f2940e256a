#pragma once

#include <map>
#include <set>
#include <span>
#include <string>

#include "pack/content/SceneRows.h"

namespace Ombrisel2::Pack {

/// Spells out a script's stage directions as commands, keeping track of who stands where and which text
/// windows are open.
class SceneDirector {
public:
    /// A figure and where it is to stand. Everyone faces the middle.
    struct Mark {
        std::string figure;
        int x = 0;
        int y = 0;
    };

    explicit SceneDirector(SceneRows& rows) : rows(rows) {}

    /// The line to blame for what follows.
    void At(const Place& line) { place = line; }

    /// Brings on two groups that face each other, each named from the middle outwards.
    void Cast(std::span<const std::string> left, std::span<const std::string> right);
    void Enter(std::span<const Mark> marks);
    void Exit(const std::string& figure);
    void Act(const std::string& figure, const std::string& clip);

    /// A new speaker takes the other window, so that both sides of an exchange can be read.
    void Say(const std::string& speaker, const std::string& clip, int text);
    void Note(int text);
    /// A note low on the screen, clear of a picture.
    void Caption(int text);
    void CloseWindows();

    void Show(const std::string& picture);
    void Hide(const std::string& picture);
    void Quake();

    void Label(const std::string& name);
    void Command(std::string_view name, const std::string& first, const std::string& second);

private:
    /// Numbered as the command that closes them has it.
    enum class Window { Upper = 1, Centre = 2, Lower = 3 };

    void Narrate(int height, int text);
    void Close(Window window);
    void StartClip(const std::string& figure, const std::string& clip);
    void WalkTo(const Mark& mark);
    void Wait(float seconds);

    SceneRows& rows;
    Place place;
    std::map<std::string, Mark> onStage;
    std::set<Window> openWindows;
    std::string lastSpeaker;
    Window lastWindow = Window::Upper;
};

}  // namespace Ombrisel2::Pack
