#pragma once

#include "engine/ui/Label.h"

// Components that size or place their node by other widgets.
namespace Ombrisel2 {

/// Fits its node around the descendant "label", once that has its text.
class WindowSizeAdjuster : public Component {
public:
    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    Handle<Label> label;
    int margin = 8;
};

/// Keeps its node fitted around the descendant "targetText".
class WindowSizeAdjusterForText : public Component {
public:
    void Bind(Binder& binder) override;
    void Update() override;

private:
    Handle<Label> targetText;
    int marginX = 0, marginY = 0;
};

/// Puts its node at the right end of a centred label: the one that `targetText` names under its parent.
class WindowCursorAdjust : public Component {
public:
    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    Handle<Label> targetText;
};

/// Keeps the middle of all that its node shows on its parent's origin, along one axis.
class CenterAlignment : public Component {
public:
    enum class Arrangement { Horizontal, Vertical };

    void Bind(Binder& binder) override;
    void Update() override;

private:
    Arrangement arrangement = Arrangement::Horizontal;
};

/// Puts its node a margin beyond the width of a widget: the one that `frontObject` names under its parent.
class AlignAfterLabel : public Component {
public:
    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    Handle<Widget> frontObject;
    int margin = 0;
};

}  // namespace Ombrisel2
