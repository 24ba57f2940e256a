#pragma once

#include <array>
#include <optional>

#include "battle/model/GameData.h"
#include "battle/view/BattleFigure.h"
#include "core/screen/GameBehaviour.h"

namespace Ombrisel2 {

/// The views of all figures: those of the two hands, and those on the board.
class BattleChara : public GameBehaviour<BattleChara> {
public:
    /// Both are null for an empty place.
    BattleFigure* GetFieldChara(Cell cell) const { return fieldChara[cell]; }
    BattleFigure* GetSelectFigure(int player, int slot) const { return hands[player][slot].figure; }

    /// Each makes the view of what the battle has there: rising into the hand, or dropping onto the board.
    void CreateStock(int player, int slot);
    void CreateFieldFigure(Cell cell);
    /// Moves a hand's figure onto a cell, in place of any that stood there.
    BattleFigure* PutFigure(int player, int slot, Cell cell);
    /// Shows that the cell's figure has changed sides, or become another.
    void TurnOver(Cell cell);
    /// Makes a hand's figures show their present levels.
    void RefreshHand(int player);

    /// Lifts a hand's figure over the board and lets it glide toward a world point, or to stand on a cell.
    void Carry(int player, int slot, Vec2 worldPoint);
    void Carry(int player, int slot, Cell cell);
    /// Puts every figure of the hand back in its place.
    void ResetSelect(int player);

    /// Frames those slots of the player's hand for which `framed` holds.
    void ShowCursors(const std::function<bool(int slot)>& framed);
    /// Frames those places of either hand for which `framed` holds.
    void ShowHandCursors(const std::function<bool(HandSlot)>& framed);
    /// The slot of either hand on which a press began in this frame, if it holds a figure.
    std::optional<HandSlot> PressedSlot() const;

    /// Marks the board's figures against which the figure's equipment has its bonus; with none, no figure.
    void WeaknessDisp(const std::optional<GameFigureParam>& figure);
    /// Shows the board's figures, or only their discs with their symbols.
    void DispDiskCheck(bool visible);
    /// Returns every figure to rest.
    void ResetAnim();

    void Bind(Binder& binder) override;
    void Awake() override;

private:
    struct Slot {
        Handle<Node> node, stand, cursor;
        Handle<BattleFigure> figure;
    };

    /// Hides a hand's backing once the hand is empty, so that no blank box is left on the screen.
    void ShowPlate(int player);

    std::array<std::array<Slot, GamePlayerParam::StockCharacter>, Side::Count> hands;
    std::array<Handle<Node>, Side::Count> plates;
    PerCell<Handle<BattleFigure>> fieldChara;
    HandSlot pressed{};
    int64_t pressedFrame = -1;
};

}  // namespace Ombrisel2
