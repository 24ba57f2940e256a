#pragma once

#include <array>
#include <functional>
#include <optional>

#include "battle/model/GameData.h"
#include "battle/view/EffectParts.h"
#include "engine/base/RunStatic.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Sprite.h"

namespace Ombrisel2 {

/// The window that explains what the player touches: a figure, a placement, a spell, an object or a chest.
class BattleFigureInfo : public Component {
public:
    using Action = std::function<void()>;

    /// The open window, made if there is none.
    static BattleFigureInfo& Open();
    static bool IsOpen() { return *current != nullptr; }
    /// Another can open while it fades.
    static void Hide();

    /// `slot` is its place in the player's hand, whose dot is lit; any other figure leaves the three dots
    /// unlit. With `useSpell`, its spell has a button.
    void SetFigureParam(const GameFigureParam& figure, std::optional<int> slot = {}, bool usedSpell = false,
                        Action useSpell = {});
    /// The figure's numbers as a cell would change them, and the buttons to place it or not.
    void SetPlacement(const GameFigureParam& figure, const Modifiers& modifiers, Action decision,
                      Action cancel);
    /// Without `decision`, it asks for a cell in place of the button.
    void SetSpellInfo(const GameFigureParam& figure, Action decision, Action cancel);
    void SetBattleObjectInfo(const GamePanelObject& object);
    void SetTreasureBoxInfo() { ShowPages({Page::Chest}); }

    void Bind(Binder& binder) override;

private:
    enum class Page { Details, Decision, Spell, Header, Object, Chest, Max };
    template <class T>
    using Three = std::array<Handle<T>, 3>;

    /// Numbers with the arrows that show a change.
    struct Values {
        Three<Label> labels;
        Three<Node> ups, downs;
    };

    static inline RunStatic<Handle<BattleFigureInfo>> current;

    void ShowPages(std::initializer_list<Page> pages);
    void SetEstimation(const GameFigureParam& figure, const Modifiers& modifiers);
    void SetValue(const Values& values, size_t index, const std::string& text, int change) const;
    void ShowEquipment(const GameFigureParam& figure);
    void ShowSpell(const GameFigureParam& figure, bool usedSpell, Action useSpell);

    std::array<Handle<Node>, ToInt(Page::Max)> displayObject;
    Handle<Label> figureNameLabel, figureLevelLabel, figureAbilityLabel;
    Three<Sprite> selectSprite, attributeSprite;
    Three<Label> attributeName;
    Values param, attribute;
    std::string upColor, downColor;

    Handle<Grid> rows;
    Handle<Node> equipRoot;
    Handle<Sprite> equipSprite;
    Handle<Label> equipName, equipValue, specialValue;

    Handle<Node> magicRoot, magicWords;
    Handle<Sprite> magicSprite;
    Handle<Label> magicNameLabel, magicDetailLabel, mpLabel, magicSuccessRateLabel;
    Handle<BattleSelection> useButton;

    Handle<Node> decideButton, cancelButton, magic2DecideButton, magic2CancelButton;
    Handle<Label> magic2NameLabel, magic2DescriptionLabel, magic2UseMP, magic2Success;
    Handle<Label> battleObjectName, battleObjectDescription;
};

}  // namespace Ombrisel2
