#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Typewriter.h"

namespace Ombrisel2 {

/// One of a cut scene's windows of dialogue, with its speaker's name and face.
class CutSceneTextWindow : public Component {
public:
    /// Three lines to a page, less the empty lines that would begin one.
    static std::vector<std::string> GetString(std::string_view text);

    /// Shows the pages in turn, and stays open on the last. `offset` moves the window up.
    Routine Serif(int speakerId, std::vector<std::string> pages, float offset);
    void BeginClosing();
    bool IsClosing() const;
    /// The windows of those who listen are dimmed.
    void SetSpeaking(bool speaks);

    void Bind(Binder& binder) override;
    void Awake() override;

private:
    Routine ReadPage();

    Handle<Label> name, text;
    Handle<Sprite> facePic;
    Handle<Typewriter> typewriter;
    Handle<Node> windowCursor;
    Color unactiveWindowColor;
    /// What is dimmed, with the colour that it has in the template.
    std::vector<std::pair<Handle<Widget>, Color>> parts;
    Vec3 defTextWinPos{0};
    bool windowDisp = false;
};

/// Fits the height of its node to a label's text.
class CutSceneSystemTextWindowSizeAdjuster : public Component {
public:
    void Bind(Binder& binder) override;
    void Animate() override;

private:
    Handle<Label> label;
    int margin = 8;
};

/// A cut scene's question, with a button to each answer.
class CutSceneSelection : public Component {
public:
    int SlotCount() const { return static_cast<int>(answer.size()); }
    /// Shows the window until an answer is tapped, whose index is then `Chosen`.
    Routine Ask(std::string question, std::vector<std::string> answers);
    int Chosen() const { return chosen.value_or(0); }

    void Bind(Binder& binder) override;

private:
    Handle<Label> message;
    Handle<Grid> answers;
    std::vector<Handle<Node>> answer;
    std::optional<int> chosen;
};

}  // namespace Ombrisel2
