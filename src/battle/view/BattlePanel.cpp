/*
 * Keeps the tiles, cursors and markers of each cell as nodes that are made and destroyed to follow
 * the battle. Tiles are synchronised by comparing the battle's map with the nodes held here, so
 * calling it again without a change does nothing. A tap on a cursor carries out no move; it
 * records the cell and a count in public fields for others to read, until the cursors are removed.
 * Lookups turn a world point into the cell of a cursor, an object or a figure. Whether cursors
 * explain their elements in words is settled once, at Awake.
 */
#include "battle/view/BattlePanel.h"

#include "battle/BattleRoot.h"
#include "battle/view/BattleChara.h"
#include "battle/view/BattlePanelObject.h"
#include "core/input/ClickAction.h"
#include "core/util/ExMethod.h"
#include "engine/layout/Templates.h"
#include "engine/tween/ValueTween.h"
#include "shell/widget/FigurePicture.h"

namespace Ombrisel2 {
namespace {

using Define::BattleLayer;

constexpr float panelDropHeight = 250;
constexpr float panelFallSeconds = 0.5f;
constexpr int tutorialQuest = 1;
// Each element is paired with the id of its text, and a caption with both lists them in this
// order.
constexpr std::pair<FigureElement, int> cursorLabel[] = {{FigureElement::Attacker, 715},
                                                         {FigureElement::Healer, 716}};

Node* CreateOn(Cell cell, const char* templatePath, BattleLayer layer) {
    Node* node = Instantiate(templatePath, BattleRoot::Layer(layer));
    BattleRoot::Stand(node, cell);
    return node;
}

const PanelThemeMaster& Theme() {
    // A bgTheme of 0 means that the enemy brings no theme, and the panel chosen in the save is
    // used instead.
    const int own = BattleRoot::Data().enemyMaster().bgTheme;
    return Masters().panelThemeMaster.Get(own != 0 ? own : LiveSave().battleData.currentPanelID);
}

// Elements outside cursorLabel add nothing, so a mask with neither of the two gives an empty
// caption, and CreateSelect then falls back to symbols.
std::string TutorialCaption(int attr) {
    std::string caption;
    for (const auto& [element, text] : cursorLabel) {
        if (attr & ElementBit(element)) caption += (caption.empty() ? "" : "\n") + TextMaster::GetText(text);
    }
    return caption;
}

std::string SymbolsOf(int attr) {
    std::string symbols;
    for (const FigureElement element : allElements) {
        if (attr & ElementBit(element)) symbols += ElementName(element);
    }
    return symbols;
}

}  // namespace

// With three elements A, B and C the swap gives the right half C and the stripe B, so they read A,
// B, C from left to right. With two, the stripe is off and the halves read A, B. Colours beyond
// the number of segments are not shown.
void BattleBasePanel::Paint(int attr, Color withoutElement) {
    std::vector<Color> colors;
    for (const FigureElement element : allElements) {
        if (attr & ElementBit(element)) colors.push_back(ElementColor(element));
    }
    // Guarantees at least one colour, so the first segment is enabled even for an empty mask.
    if (colors.empty()) colors.push_back(withoutElement);
    // The segments are the whole, its right half and a stripe down the middle.
    if (colors.size() == colorObj.size()) std::swap(colors[1], colors[2]);
    for (size_t i = 0; i < colorObj.size(); ++i) {
        colorObj[i]->SetEnabled(i < colors.size());
        if (i < colors.size()) colorObj[i]->color = colors[i];
    }
}

void BattleBasePanel::Bind(Binder& binder) {
    binder.Bind(colorObj, "Sprite");
}

void BattlePanel::SyncPanels() {
    for (const Cell cell : cellsByRow) {
        // Equal means that the tile is there and wanted, or neither; what remains is a tile to
        // remove or one to add.
        if (BattleRoot::Data().panel.map[cell] == HasPanel(cell)) continue;
        // The handle is cleared before the fall begins, so HasPanel is false at once and a new
        // tile can take the cell while the old one is still falling.
        if (Node* lost = std::exchange(panel[cell], nullptr)) {
            const Timing fall{.time = panelFallSeconds, .ease = Ease::InCubic};
            ValueTween::MoveTo(lost, lost->position - Vec3(0, panelDropHeight, 0), fall);
            ValueTween::ValueTo(lost, 1, 0, fall, [lost](float alpha) { lost->alpha = alpha; });
            // The move, the fade and the destruction share panelFallSeconds, so the node goes just
            // as it becomes invisible.
            DestroyAfter(lost, panelFallSeconds);
            continue;
        }
        panel[cell] = CreateOn(cell, "Prefabs/Battle/Tile", BattleLayer::Field);
        panel[cell]->Require<Sprite>().SetImage(ExMethod::RandomChoise(Theme().mapchip));
        BattleRoot::DropIn(panel[cell], panelDropHeight);
    }
}

// Expects a cell without a cursor, because both handles are overwritten rather than destroyed;
// RemoveSelect empties them.
void BattlePanel::CreateSelect(Cell cell, int attr, Color withoutElement, std::string caption) {
    Node* cursor = selectPanel[cell] = CreateOn(cell, "Prefabs/PanelCursors/Cursor", BattleLayer::Putcsr);
    cursor->name = fmt::format("cell{}{}", cell.x, cell.y);
    cursor->Require<BattleBasePanel>().Paint(attr, withoutElement);
    // The exchange returns the previous choice while storing the new one. Tapping cell A twice and
    // then B gives counts of 1, 2 and 1.
    SetClick(cursor, [this, cell] { pushCount = std::exchange(selected, cell) == cell ? pushCount + 1 : 1; });

    // A caption from the caller takes precedence over the tutorial's.
    if (caption.empty() && IsTutorial) caption = TutorialCaption(attr);
    // A caption stands where the symbols would, inside the cell.
    cursor->RequireInChildren<Label>().SetText(caption.empty() ? SymbolsOf(attr) : "");
    selectPanelFront[cell] = CreateOn(cell, "Prefabs/PanelCursors/CursorFront", BattleLayer::Front);
    selectPanelFront[cell]->RequireInChildren<Label>().SetText(std::move(caption));
}

void BattlePanel::RemoveSelect() {
    // The choice is reset with the cursors, so the first tap on the next set counts as 1 even on
    // the same cell.
    selected.reset();
    pushCount = 0;
    for (const Cell cell : cellsByRow) {
        Destroy(std::exchange(selectPanel[cell], nullptr));
        Destroy(std::exchange(selectPanelFront[cell], nullptr));
    }
}

// A point on the board still yields nothing if its cell has no cursor.
std::optional<Cell> BattlePanel::GetPanelRaycast(Vec2 point) const {
    const std::optional<Cell> cell = BattleRoot::CellAt(point);
    return cell && selectPanel[*cell] ? cell : std::nullopt;
}

// The callback gives the node standing on each cell, or null where there is none, and NearestTap
// picks among them.
std::optional<Cell> BattlePanel::GetBattlePanelRaycast(Vec2 point) {
    return BattleRoot::NearestTap(point, [](Cell cell) -> const Node* {
        const BattlePanelObj* view = BattlePanelObject::Required().GetPanelObject(cell);
        return view ? view->node() : nullptr;
    });
}

std::optional<Cell> BattlePanel::GetPutFigureRaycast(Vec2 point) {
    return BattleRoot::NearestTap(point, [](Cell cell) -> const Node* {
        const BattleFigure* figure = BattleChara::Required().GetFieldChara(cell);
        return figure ? figure->node() : nullptr;
    });
}

void BattlePanel::CreateEffect(Cell cell, int attr) {
    // The earlier marker is destroyed first, so a cell previewed again does not keep two.
    RemoveReverse(cell);
    reversePanel[cell] = CreateOn(cell, "Prefabs/PanelCursors/Marker", BattleLayer::Front);
    const bool isChest = BattleRoot::Data().panel.panelItem[cell].has_value();
    // The second colour matters only when the mask is empty: a chest's cell then gets the default
    // Color in place of plain grey.
    reversePanel[cell]->Require<BattleBasePanel>().Paint(attr, isChest ? Color() : CursorColor::plain);
}

void BattlePanel::RemoveReverse() {
    for (const Cell cell : cellsByRow) RemoveReverse(cell);
}

void BattlePanel::CreateSpellSelect(Cell cell, const std::string& text) {
    ClearSpellSelect();
    spellKari = CreateOn(cell, "Prefabs/PanelCursors/SpellCursor", BattleLayer::Front);
    spellKari->RequireInChildren<Label>().SetText(text);
}

void BattlePanel::Awake() {
    GameBehaviour::Awake();
    const SugorokuData& run = LiveSave().sugorokuData;
    // Holds for quest 1 at level 1 until that quest is cleared. It is read once, so a clear
    // recorded later does not change the captions of this view.
    IsTutorial = run.questId == tutorialQuest && run.questLevel == 1 &&
                 !LiveSave().questInfoList.IsClear(tutorialQuest);
}

}  // namespace Ombrisel2
