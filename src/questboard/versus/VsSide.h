#pragma once

#include <array>
#include <span>

#include "data/save/CharacterData.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "shell/widget/CellGrid.h"

namespace Ombrisel2 {

/// One list of names on a side of the pre-battle screen.
class VsScreenTroopInfo : public Component {
public:
    /// Entries beyond its rows are left out.
    void Show(std::span<const std::string> entries);

    void Bind(Binder& binder) override;

private:
    Handle<Label> list;
    int rows = 0;
};

/// The card of one side of the pre-battle screen: a character, and four pages about its troop.
class VsSide : public Component {
public:
    static constexpr int pageCount = 4;

    void SetCharacterInfo(const CharacterData& character, int troopIndex);
    void SetEnemyInfo(const CharacterData& enemy);
    void ShowPage(int page);

    void Bind(Binder& binder) override;

private:
    void ShowCharacter(const CharacterData& character, int troopIndex, int startMP);
    void ShowTroop(const TroopData& troop, bool isPlayer);

    Handle<Sprite> face;
    Handle<Label> charaName, rank, hp, mp, equipment;
    Handle<Slider> hpBar;
    Handle<Node> leaderLabel;
    Handle<CellGrid> elements;
    std::array<Handle<Node>, pageCount> page;
    Handle<VsScreenTroopInfo> figureList, equipList, spellList;
};

/// An equipment category as an icon of a label's markup, with a space after it.
std::string EquipCategoryIcon(int category);

}  // namespace Ombrisel2
