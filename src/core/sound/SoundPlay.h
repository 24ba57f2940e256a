#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Ombrisel2 {

/// Plays a sound when its node first runs, or when it is clicked. `sound="Name"` on a node is short for
/// `<SoundPlay seName="Name" playType="click"/>`.
class SoundPlay : public Component {
public:
    enum class PlayType { Start, OnClick };

    std::string seName;
    /// In game seconds.
    float waitTime = 0;
    PlayType playType = PlayType::Start;
    /// Mutes the music while the sound plays. A jingle, whose name begins with J, does so anyway at the
    /// start.
    bool bgmOff = false;
    bool bgmStop = false;

    void Bind(Binder& binder) override;
    Routine Start() override;
    void OnClick() override;

private:
    Routine PlayAfterWait();
};

}  // namespace Ombrisel2
