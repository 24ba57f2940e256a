#pragma once

#include <string>
#include <vector>

#include "pilot/Pilot.h"
#include "pilot/campaign/Strategy.h"

namespace Ombrisel2 {

/// The pilot's longer ways through the menus, all by taps. Those that use the main menu open it and close it.
class Chores {
public:
    explicit Chores(Pilot& pilot) : pilot(pilot) {}

    /// Makes the character's main troop the wanted one.
    void Rebuild(const CharacterData& character, const TroopData& wanted);
    void Use(Strategy::ItemUse use);
    void BuyWithCrystals(int itemId);
    /// In an open shop of the board, which it then leaves.
    void StockUp();
    /// On the open screens of a quest's detail and of its party.
    void ChooseLevel(int level);
    void ChooseParty(const std::vector<int>& party);

private:
    void Tap(const std::string& control);
    /// Brings a cell of that screen's carousel into the middle.
    void Focus(const std::string& screen, int index);
    void FocusCharacter(int characterId);
    void Recount(const TroopFigureData& present, const TroopFigureData& wanted);
    void Equip(const TroopFigureData& wanted);
    /// Answers yes and OK until that control can be tapped again.
    void AgreeUntil(const std::vector<std::string>& controls);

    Pilot& pilot;
};

}  // namespace Ombrisel2
