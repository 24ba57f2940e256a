#pragma once

#include <optional>
#include <vector>

#include "battle/rules/BattleObjects.h"
#include "battle/rules/BattlePanelReverse.h"

namespace Ombrisel2 {

/// One placement of the side whose turn it is, resolved a stage at a time so that each can be shown:
/// construction puts the figure down, and then come `Land`, `Wave` until it is empty, and `Total`.
class Move {
public:
    /// One element that a captured figure fires.
    struct Strike {
        FigureElement element;
        int amount;
        /// The opponent's protection or counter-attack will meet it.
        bool guarded;
    };

    /// What happened on one cell.
    struct Event {
        Cell cell;
        bool captured = false, missed = false, critical = false;
        std::vector<Strike> strikes;
        /// The item of a chest that was taken.
        std::optional<int> item;
        std::vector<BattleObjects::Effect> effects;
        /// An object that the enclosing figures broke.
        std::optional<GamePanelObject> broken;
    };

    struct Totals {
        AttackPoint points;
        /// What the mover takes from the opponent's counter-attack; it is part of `points` already.
        int counterHit = 0;
    };

    struct Preview {
        AttackPoint points;
        /// What the cell would add to the figure.
        Modifiers modifiers;
        bool levelsUp;
    };

    Move(GameData& data, int slot, Cell cell) : Move(data, slot, cell, true) {}

    /// What the move would come to if nothing missed or were critical, and no object were hidden.
    static Preview Try(GameData data, int slot, Cell cell);

    /// The chest and the objects of the figure's own cell, and the objects that act at every move.
    Event Land();
    /// The next ring of enclosed cells, outward.
    std::vector<Event> Wave();
    /// After protection, counter-attack and the split of the life fall; `CalcResult` applies it.
    Totals Total() const;

    /// Whether the figure was put on its twin, and so rose a level.
    bool LevelsUp() const { return levelsUp; }
    /// The mover's share of the figures that were on the board before it.
    float LifeFallRate() const { return lifeFallRate; }
    int Combo() const { return combo; }
    /// The combo counts only while the character's own figure is out of play.
    bool FeedsGauge() const { return !figure.characterFigure && !data.Mover().HoldsCharacterFigure(); }
    void AddTo(BattleRecord& record) const;

private:
    Move(GameData& data, int slot, Cell cell, bool rolls);

    void Capture(BattlePanelReverse::ReverseInfo& info, Event& event);
    void Fire(int attr, std::optional<int> fixedAmount, Event& event);
    void TakeChest(Event& event);
    void Enclose(const BattlePanelReverse::ReverseInfo& info, int sharedAttr, Event& event);
    void Gather(const std::optional<BattleObjects::Effect>& effect, Event& event);

    GameData& data;
    GameFigureParam figure;
    BattlePanelReverse::PutMap putMap;
    bool rolls;
    bool levelsUp;
    float lifeFallRate;

    size_t wave = 0;
    AttackPoint objectPoints;
    Modifiers gained{};
    /// What is left of the opponent's protection against each element, for showing which strikes it meets.
    ElementCounts protectionLeft{};
    int combo = 0, criticalCount = 0, itemCount = 0;
};

/// Takes the mover's curse from its hit points, magic points and combo gauge, and lifts it.
void DrainCurse(GameData& data);

}  // namespace Ombrisel2
