/*
 * Keeps the figure views in step with the battle data, which it reads from `BattleRoot::Data` and
 * never changes. The calls that create, put or turn over a figure read the cell or slot at once,
 * so the data must be updated first. A hand's figure hangs under its slot's stand, moves to the
 * figure layer while carried, and either passes to `fieldChara` or returns to the stand. Its
 * parent alone tells whether it is being carried.
 */
#include "battle/view/BattleChara.h"

#include "battle/BattleRoot.h"
#include "battle/rules/BattlePanelReverse.h"
#include "core/input/ClickAction.h"
#include "engine/base/Time.h"
#include "engine/tween/ValueTween.h"

namespace Ombrisel2 {
namespace {

constexpr float dropHeight = 200;
constexpr float dealSeconds = 0.4f;
/// In front of every cell, and of whatever stands on the cell itself.
constexpr float carriedZ = -100;
constexpr float inFrontOfCell = -1;

Node* FigureLayer() {
    return BattleRoot::Layer(Define::BattleLayer::Figure);
}

/// Hangs the figure under another parent, where it is on the screen.
void Rehang(BattleFigure& figure, Node* parent) {
    // Read before the parent changes and written back after, so the figure does not jump on the
    // screen. The tween is stopped before the scale is set; a figure picked up while still growing
    // into the hand would otherwise go on being scaled.
    const Vec2 place = figure.node()->WorldPosition();
    ValueTween::Stop(figure.node());
    figure.node()->scale = Vec2(1);
    figure.node()->SetParent(parent);
    figure.node()->SetWorldPosition(place);
}

}  // namespace

void BattleChara::CreateStock(int player, int slot) {
    Slot& place = hands[player][slot];
    // The slot must be filled in the data already, as its figure is read without a check.
    place.figure = BattleFigure::Create(*BattleRoot::Data().playerParam[player].hand[slot], place.stand);
    place.figure->node()->scale = Vec2(0);
    ValueTween::ScaleTo(place.figure->node(), Vec2(1), {.time = dealSeconds, .ease = Ease::OutBack});
    ShowPlate(player);
}

void BattleChara::CreateFieldFigure(Cell cell) {
    // Replaces the cell's handle without destroying a former view, so it is meant for a cell that
    // shows no figure yet.
    BattleFigure* figure = fieldChara[cell] =
        BattleFigure::Create(*BattleRoot::Data().panel.putFigure[cell], FigureLayer());
    figure->SetOnBoard(true);
    BattleRoot::Stand(figure->node(), cell);
    BattleRoot::DropIn(figure->node(), dropHeight);
}

BattleFigure* BattleChara::PutFigure(int player, int slot, Cell cell) {
    // A figure put on its twin finds that twin's view here, which has to go before the handle is
    // overwritten.
    if (fieldChara[cell]) Destroy(fieldChara[cell]->node());
    // Empties the slot first, so that `ShowPlate` sees the hand as it now is and hides the plate
    // after the last figure.
    BattleFigure* figure = fieldChara[cell] = std::exchange(hands[player][slot].figure, nullptr);
    ShowPlate(player);
    Rehang(*figure, FigureLayer());
    // A carried figure may still be gliding, and would be drawn away from its cell.
    figure->StopMoving();
    figure->SetOnBoard(true);
    // Taken from the board and not from the hand, because a figure put on its twin has risen a
    // level there.
    figure->SetParam(*BattleRoot::Data().panel.putFigure[cell]);
    BattleRoot::Stand(figure->node(), cell);
    return figure;
}

void BattleChara::ShowPlate(int player) {
    if (!plates[player]) return;
    const bool held =
        std::ranges::any_of(hands[player], [](const Slot& place) { return bool(place.figure); });
    plates[player]->SetActive(held);
}

void BattleChara::TurnOver(Cell cell) {
    // The new side is applied before the jump, so the figure already shows its new colour in the
    // air.
    fieldChara[cell]->SetParam(*BattleRoot::Data().panel.putFigure[cell]);
    fieldChara[cell]->Jump();
}

void BattleChara::RefreshHand(int player) {
    for (int slot = 0; slot < GamePlayerParam::StockCharacter; ++slot) {
        const auto& held = BattleRoot::Data().playerParam[player].hand[slot];
        // View and data are emptied by separate calls, so either can be missing while a move is
        // under way.
        if (BattleFigure* figure = GetSelectFigure(player, slot); figure && held) figure->SetParam(*held);
    }
}

void BattleChara::Carry(int player, int slot, Vec2 worldPoint) {
    BattleFigure& figure = *GetSelectFigure(player, slot);
    // Only the first call of a carry changes the parent; later ones merely set a new target for
    // the glide.
    if (figure.node()->Parent() != FigureLayer()) Rehang(figure, FigureLayer());
    figure.node()->position.z = carriedZ;
    figure.SetOnBoard(false);
    figure.MoveTo(worldPoint);
}

void BattleChara::Carry(int player, int slot, Cell cell) {
    Carry(player, slot, BattleRoot::GetPanelPosition(cell));
    // Must follow the call above, which sets the depth for a free carry. At a cell depth of -30
    // the figure stands at -31.
    GetSelectFigure(player, slot)->node()->position.z =
        BattleRoot::GetPanelPositionLocal(cell).z + inFrontOfCell;
}

void BattleChara::ResetSelect(int player) {
    for (const Slot& place : hands[player]) {
        // Figures already on their stand are left alone, so a deal still being animated is not cut
        // short.
        if (!place.figure || place.figure->node()->Parent() == place.stand) continue;
        Rehang(*place.figure, place.stand);
        // The glide ends before the position is reset, or the next update would pull the figure
        // off its stand again.
        place.figure->StopMoving();
        place.figure->node()->position = Vec3(0);
    }
}

// Uses the same cursor nodes as `ShowHandCursors`, so for the player's hand the later call
// decides.
void BattleChara::ShowCursors(const std::function<bool(int)>& framed) {
    for (int slot = 0; slot < GamePlayerParam::StockCharacter; ++slot)
        hands[Side::Player][slot].cursor->SetActive(framed(slot));
}

void BattleChara::ShowHandCursors(const std::function<bool(HandSlot)>& framed) {
    for (int player = 0; player < Side::Count; ++player) {
        for (int slot = 0; slot < GamePlayerParam::StockCharacter; ++slot)
            hands[player][slot].cursor->SetActive(framed({player, slot}));
    }
}

std::optional<HandSlot> BattleChara::PressedSlot() const {
    // The press is not cleared on reading: it simply lapses with the next frame, so it has to be
    // asked for in the frame in which it happens. A slot whose figure has gone since then gives
    // nothing.
    const bool now = pressedFrame == Time::Frame() && GetSelectFigure(pressed.player, pressed.index);
    return now ? std::optional(pressed) : std::nullopt;
}

void BattleChara::WeaknessDisp(const std::optional<GameFigureParam>& figure) {
    for (BattleFigure* target : fieldChara) {
        if (!target) continue;
        // Called for unmarked figures too, since that is what removes the marks of the previous
        // choice.
        target->DispOverlay(
            BattleFigure::OverlayDispType::Weakness,
            figure && BattlePanelReverse::IsEquipSyuzokuSuccess(*figure, target->figureParam()));
    }
}

void BattleChara::DispDiskCheck(bool visible) {
    for (BattleFigure* figure : fieldChara) {
        if (figure) figure->SetFigureVisibility(visible);
    }
}

void BattleChara::ResetAnim() {
    for (BattleFigure* figure : fieldChara) {
        if (figure) figure->SetAnimation("Idle");
    }
    for (const auto& hand : hands) {
        for (const Slot& place : hand) {
            if (!place.figure) continue;
            place.figure->SetAnimation("Idle");
            // Hand figures also go back to the level in their own data, whatever level was
            // displayed for the moment.
            place.figure->SetDispLevel(place.figure->figureParam().level);
            place.figure->ClearEffect();
        }
    }
}

void BattleChara::Bind(Binder& binder) {
    binder.Bind(plates[Side::Player], "handPlate");
    binder.Bind(plates[Side::Enemy], "enemyHandPlate");
    for (int player = 0; player < Side::Count; ++player) {
        for (int slot = 0; slot < GamePlayerParam::StockCharacter; ++slot) {
            Slot& place = hands[player][slot];
            binder.Bind(place.node, fmt::format("{}{}", player == Side::Player ? "hand" : "enemyHand", slot));
            if (!place.node) continue;
            // Every slot uses the same inner names, so they are looked up beneath the slot's own
            // node.
            const Binder inner(binder.element, place.node);
            inner.Bind(place.stand, "stand");
            inner.Bind(place.cursor, "cursor");
        }
    }
}

void BattleChara::Awake() {
    GameBehaviour::Awake();
    for (int player = 0; player < Side::Count; ++player) {
        for (int slot = 0; slot < GamePlayerParam::StockCharacter; ++slot) {
            // Needs the slot nodes that `Bind` fills in. Player and slot are captured by value, as
            // the loop variables are gone by the time of a press.
            hands[player][slot].node->AddComponent<ClickAction>()->pressAction = [this, player,
                                                                                  slot](bool isDown) {
                if (!isDown) return;
                pressed = {player, slot};
                pressedFrame = Time::Frame();
            };
        }
    }
}

}  // namespace Ombrisel2
