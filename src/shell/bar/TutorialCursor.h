#pragma once

#include <optional>
#include <string>

#include "core/screen/GameBehaviour.h"
#include "data/save/TutorialData.h"

namespace Ombrisel2 {

/// Shows the pointers of the two guided tutorials, a step at a time and once to a save. In a scene without
/// one, nothing runs.
class TutorialCursor : public GameBehaviour<TutorialCursor> {
public:
    using Type = TutorialData::TutorialType;

    /// Marks the tutorial as run at once. If it had run before, no tutorial runs now.
    static void StartTutorial(Type type);
    /// Shows the step if it is the next of the running tutorial, and tells whether it did.
    static bool DispCursor(Type type, int step);
    /// Removes the running tutorial's pointer, and tells whether there was one.
    static bool CloseCursor(Type type);
    /// Whether a pointer can be seen now.
    static bool IsPointing();
    /// Where the sentence of the pointer stands, in world units, while it can be seen.
    static std::optional<Rect> SentenceBounds();

private:
    Type currentTutorial = Type::Max;
    int nextStep = 0;
    Handle<Node> tutorialObj;
};

/// Keeps a hand and its sentence on a control of any screen, and hides them while that is out of reach.
class TutorialPointer : public Component {
public:
    void Bind(Binder& binder) override;
    void Update() override;

private:
    /// The names of nodes, each somewhere below the one before: "MainMenu edit".
    std::string target;
    Handle<Node> control;
    Handle<Node> pointer, hand, bubble;
    /// How far the sentence stands from the control.
    float gap = 0;
    /// "above" or "below" the control, where the sentence would otherwise hide what the step speaks of; empty
    /// for the side with more room.
    std::string side;
};

}  // namespace Ombrisel2
