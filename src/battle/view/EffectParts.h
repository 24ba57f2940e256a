#pragma once

#include "engine/ui/Label.h"

// The small components that the battle's templates carry.
namespace Ombrisel2 {

/// Swings a flying effect's picture down and aside and back, and shrinks it away as it arrives.
class BallSupportAnim : public Component {
public:
    void Awake() override;
};

/// Throws a ball's picture up and aside and draws it back, and shrinks it away as it arrives.
class BallSupportAnim2 : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;

private:
    int randomPosX1 = -40, randomPosX2 = 40, randomPosY1 = 20, randomPosY2 = 30;
    float currentPosY = 0;
};

/// Moves a burst a little at random, so that several don't coincide.
class HitEffectRandomPos : public Component {
public:
    void Awake() override;
};

/// Keeps a plate of text inside the screen.
class BattleSpellNameObject : public Component {
public:
    void Update() override;
};

/// The banner of a combo.
class BattleComboDisplayJob : public Component {
public:
    void SetCombo(int count, bool isNewRecord);

    void Bind(Binder& binder) override;

private:
    Handle<Label> comboCount;
    Handle<Node> isNew;
};

/// Greys its node's widgets, and turns its taps away, while it is not enabled.
class BattleSelection : public Component {
public:
    void SetEnable(bool enable);

    void Bind(Binder& binder) override;

private:
    Color disableColor{0.5f, 0.5f, 0.5f};
};

}  // namespace Ombrisel2
