/*
 * Shows one figure from a copy of its parameters, in the hand or on the board. `SetParam` and
 * `SetOnBoard` both end in `ShapeBody`, which derives the body's scale from the side and the place
 * together. Overlays, lasting effects and the disc view are laid over that and switched
 * separately, while `Update` glides the figure toward a target if it has one.
 */
#include "battle/view/BattleFigure.h"

#include "battle/BattleRoot.h"
#include "core/screen/CreatePrefab.h"
#include "engine/layout/Templates.h"

namespace Ombrisel2 {
namespace {

// Indexed by `OverlayDispType`, so both must keep the same order.
constexpr std::array overlayDispName{"SpellOKDisplay", "WeaknessEffect"};
constexpr float spellPlateSeconds = 5;
constexpr float effectSeconds = 1.5f;
/// The share of the remaining way that a glide covers each frame.
constexpr float glideRate = 0.2f;

Foundation FoundationOf(const GameFigureParam& figure) {
    const bool ringed = figure.IsCharacterFigure();
    if (figure.player == Side::Player) return ringed ? Foundation::WhiteCharacter : Foundation::White;
    return ringed ? Foundation::BlackCharacter : Foundation::Black;
}

}  // namespace

void BattleFigurePanelInfo::Initialize(const GameFigureParam& figure) {
    std::string symbols;
    for (const FigureMaster::Element& element : figure.GetFigureMaster().element) {
        if (element.ID != FigureElement::None) symbols += ElementName(element.ID);
    }
    attribute->SetText(symbols);
    const EquipMaster* piece = figure.GetEquipMaster();
    // The category is padded to two digits: 3 gives `iEquip03`.
    equip->SetText(piece ? fmt::format("iEquip{:02}", piece->categoryID) : "");
}

void BattleFigurePanelInfo::Bind(Binder& binder) {
    BIND_FIELDS(binder, attribute, equip);
}

BattleFigure* BattleFigure::Create(const GameFigureParam& figure, Node* parent) {
    Node* node = Instantiate("Prefabs/Battle/Figure", parent);
    node->name = "FigureRoot_" + figure.GetFigureMaster().prefabName;
    // Added only at creation; a later `SetParam` changes the foundation but not this effect.
    if (figure.IsCharacterFigure()) Instantiate("Prefabs/Battle/CharaFigureEffect", node);
    auto& view = node->Require<BattleFigure>();
    view.SetParam(figure);
    return &view;
}

void BattleFigure::SetParam(const GameFigureParam& figure) {
    const GameFigureParam before = std::exchange(param, figure);
    // The picture is built anew only for another figure or equipment, not for a change of side or
    // level.
    if (param.figureId != before.figureId || param.equipId != before.equipId)
        picture->Show(param.figureId, param.equipId);
    picture->SetFoundation(FoundationOf(param));
    SetDispLevel(param.level);
    // Comes last, as the picture may have a new body by now and the side may have changed.
    ShapeBody();
}

void BattleFigure::SetOnBoard(bool onBoard) {
    isOnBoard = onBoard;
    levelRoot->SetActive(!onBoard);
    ShapeBody();
}

void BattleFigure::SetFigureVisibility(bool visible) {
    // The symbols are active exactly when the figure is hidden, so equal values mean that a switch
    // is due. A repeated call does nothing.
    if (panelInfo->node()->IsActive() != visible) return;
    if (Node* body = picture->Body()) body->SetActive(visible);
    panelInfo->node()->SetActive(!visible);
    panelInfo->Initialize(param);
}

void BattleFigure::DispOverlay(OverlayDispType type, bool disp) {
    Handle<Node>& overlay = overlayObj[type];
    // The handle is cleared as the overlay is destroyed, so the next call to show it makes a new
    // one. Showing it twice does not stack two.
    if (!disp) return Destroy(std::exchange(overlay, nullptr));
    if (!overlay) overlay = Instantiate(*CreatePrefab::LoadBattle(overlayDispName[ToInt(type)]), node());
}

void BattleFigure::UseSpell(const std::string& spellName) {
    // Over the panels and the other hands, which would cover a child of the figure.
    Node* anchor = BattleRoot::Layer(Define::BattleLayer::Effect)->AddChild();
    // Copies the place once, so the plate stays where the spell was cast even if the figure moves
    // or is destroyed.
    anchor->SetWorldPosition(node()->WorldPosition());
    Instantiate("Prefabs/Battle/SpellNameDisplay", anchor)->RequireInChildren<Label>().SetText(spellName);
    DestroyAfter(anchor, spellPlateSeconds);
}

void BattleFigure::SetEffect(std::string_view templatePath, bool autoDestroy) {
    Node* added = Instantiate(templatePath, node());
    // A brief effect is not remembered, so several can overlap and `ClearEffect` does not track
    // them.
    if (autoDestroy) return DestroyAfter(added, effectSeconds);
    // The former lasting effect is cleared before the new one is stored, or the new one would be
    // cleared instead.
    ClearEffect();
    effect = added;
}

void BattleFigure::Bind(Binder& binder) {
    BIND_FIELDS(binder, picture, AnimationRoot, panelInfo, levelRoot, Lv_Value);
    binder.Read(boardBodyScale, "boardBodyScale", Range{0, 16});
}

void BattleFigure::Update() {
    // Covers a fifth of the way each time: a distance of 100 becomes 80, then 64. The target stays
    // set, so the figure keeps drawing nearer until it is stopped.
    if (targetPosition)
        node()->SetWorldPosition(glm::mix(node()->WorldPosition(), *targetPosition, glideRate));
}

void BattleFigure::ShapeBody() {
    Node* body = picture->Body();
    // A negative x mirrors the enemy's figures to face the other way. With a board scale of 1.5,
    // an enemy on the board gets (-1.5, 1.5) and in the hand (-1, 1).
    if (body) body->scale = Vec2(param.player == Side::Player ? 1 : -1, 1) * (isOnBoard ? boardBodyScale : 1);
}

}  // namespace Ombrisel2
