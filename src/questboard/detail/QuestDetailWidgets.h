#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/widget/CellGrid.h"
#include "shell/widget/FigurePicture.h"

namespace Ombrisel2 {

struct FigureMaster;
struct SpellMaster;

/// The button of one quest level.
class QuestDetailButtonJob : public Component {
public:
    struct State {
        int level = 0;
        bool hasCrown = false;
        bool isNew = false;
        bool isLocked = false;
        bool isCleared = false;
    };

    void Initialize(const State& state);

    void Bind(Binder& binder) override;

private:
    Handle<Label> level, crown;
    Handle<Node> newIcon, locked, unlocked;
};

/// A piece of equipment that a quest gives.
class QuestDetailChildIconJob : public Component {
public:
    void Initialize(int equipId, bool isDone);

    void Bind(Binder& binder) override;

private:
    Handle<Sprite> equipPic, equipRarity;
    Handle<Label> equipName, equipParam, equipSP, equipEnhance;
    Handle<Node> doneIcon;
};

/// An item that a quest gives.
class QuestDetailChildItemDetailJob : public Component {
public:
    void Initialize(int itemId, bool isGet);

    void Bind(Binder& binder) override;

private:
    Handle<Sprite> itemPic;
    Handle<Label> itemName, itemDescription;
    Handle<Node> getIcon;
};

/// A figure that a quest gives, at the level at which it gives it.
class QuestDetailChildFigureDetailJob : public Component {
public:
    void Initialize(int figureId, int level);

    void Bind(Binder& binder) override;

private:
    void ShowElements(const FigureMaster& figure, int level);
    void ShowSpell(const SpellMaster& master, int level);

    Handle<FigurePicture> picture;
    Handle<Label> figureName, figureLevel, limit, hp, mp, cost, guard, hit, critical;
    Handle<CellGrid> elements;
    Handle<Node> spell;
    Handle<Label> spellName, spellCost, spellSuccessRate, spellDescription;
};

}  // namespace Ombrisel2
