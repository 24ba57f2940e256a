#pragma once

#include "data/save/EquipData.h"
#include "engine/ui/Slider.h"
#include "menus/equip/ChangeEquipIconJob.h"

namespace Ombrisel2 {

/// An equipment slot of a figure: its category and its rarity cap. A template may leave out any part.
class FigureDetailEquipCategoryJob : public Component {
public:
    void Initialize(int category, int rarityVal, int rarityVal2, bool isNew);
    void Lock() { SetUnlocked(false); }

    void Bind(Binder& binder) override;

private:
    void SetUnlocked(bool isUnlocked);

    Handle<Sprite> icon, rarity, rarity2;
    Handle<Node> unlocked, locked, newIcon;
    Handle<Label> amount;
};

/// An owned piece with its name, its modifiers and its special effect.
class EquipBox : public Component {
public:
    /// Null hides it.
    void Show(const EquipData* piece);

    void Bind(Binder& binder) override;

private:
    Handle<ChangeEquipIconJob> equipPic;
    Handle<Label> equipName, equipParam, equipSP;
    /// Whether a spell that the piece grants is named in place of its special effect.
    bool namesSpell = false;
};

/// A piece's progress toward one of its enhancement goals. A summary row has no name and no icon.
class EnhanceGoalRow : public Component {
public:
    /// Gives each goal that the piece has the next of the rows, and hides the rest.
    static void Fill(std::span<const Handle<EnhanceGoalRow>> rows, const EquipData& piece);

    void Bind(Binder& binder) override;

private:
    void Show(const EquipData& piece, int goalIndex);

    Handle<Slider> bar;
    Handle<Label> progress, goalName;
    Handle<Sprite> goalIcon;
};

}  // namespace Ombrisel2
