#pragma once

#include <vector>

#include "battle/rules/AttackPoint.h"
#include "battle/view/BattleParamBar.h"
#include "engine/ui/Grid.h"

namespace Ombrisel2 {

/// The numbers of a status panel, at which effects can be aimed.
enum class Gauge { HP, MP, Gold, Protection, Curse, Counter, Combo };

/// One side's status panel. It follows the side's numbers by itself, and previews what a move would do.
class BattlePlayer : public Component {
public:
    /// What would happen to this side; a loss is negative.
    struct Estimation {
        int hp = 0, mp = 0, protection = 0, gold = 0, curse = 0, counterAttack = 0, lifeFallHP = 0,
            lifeFallMP = 0;
    };

    void Init(int side, const CharacterData& character);
    Vec2 PositionOf(Gauge gauge) const;

    void SetEstimation(const Estimation& estimation);
    /// Previews on both panels what these effects of the moving side would do.
    static void Estimate(const AttackPoint& points);
    static void ClearEstimation();

    /// Previews the combo gauge after a combo of that count.
    void DispKariCombo(int count) { kariCombo = count; }
    void DispComboGauge(bool show);
    void DispComboMaxEffect(bool disp) { comboGaugeMaxEffect->SetActive(disp); }
    /// Shows how many figures of the deck and the hand have each element.
    void SetElementCount();

    void Bind(Binder& binder) override;
    void Update() override;

private:
    /// Protection, curse or counter-attack, beside the face.
    struct Stance {
        Handle<Node> parent, target;
        Handle<Label> label, estimationLabel;
        CountingNumber shown;

        void Bind(const Binder& binder, const std::string& name);
        bool IsEstimated() const { return !estimationLabel->Text().empty(); }
    };

    const GamePlayerParam& playerParam() const;
    void ShowStances();
    void ShowLoot();
    void ShowCombo();

    Handle<Sprite> faceSprite;
    Handle<Label> nameLabel, rankLabel, attrCountLabel, goldGetLabel;
    Handle<BattleParamBar> hpGauge, mpGauge;
    Handle<Node> hpDanger, goldTarget, comboGauge, comboGaugeMaxEffect;
    Handle<Slider> comboSlider, comboEstimationSlider;
    Handle<Grid> estimationGrid;
    std::vector<Handle<Sprite>> Items;
    Stance protection, curse, counter;

    std::optional<int> index;
    int kariCombo = 0;
};

}  // namespace Ombrisel2
