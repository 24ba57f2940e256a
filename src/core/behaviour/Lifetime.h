#pragma once

#include "engine/layout/Binder.h"

// Components that make, show or remove things by themselves.
namespace Ombrisel2 {

/// Adds a copy of a template under its node on its first frame.
class AddPrefab : public Component {
public:
    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    TemplatePath pref;
};

/// Destroys its node when the node's animation has ended, or after a time.
class AutoDestroy : public Component {
public:
    /// With `ParticleDisabled` the node stays.
    enum class DestroyType { AnimationDisabled, ParticleDisabled, Timer };

    void Bind(Binder& binder) override;
    void Update() override;

private:
    DestroyType destroyType = DestroyType::Timer;
    float time = 0;
};

/// Shows or hides its node, if that has particles, after some seconds of real time.
class EffectTimer : public Component {
public:
    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    float LifeTimeSec = 0;
    bool Emit = false;
};

/// Shows one of its descendants "obj0", "obj1"... at random, each time that its node is shown.
class RandomSelecter : public Component {
public:
    void Bind(Binder& binder) override;
    void OnEnable() override;

private:
    std::vector<Handle<Node>> obj;
};

}  // namespace Ombrisel2
