#pragma once

#include <functional>
#include <string>

#include "engine/audio/AudioSource.h"

namespace Ombrisel2 {

/// One sound that `SEPlayer` was asked for. It removes itself when the sound is over, or cannot be found.
class SEObject : public Component {
public:
    /// False when the sound exists nowhere.
    bool Play(const std::string& filename, std::function<void()> callback);
    void PlayJingle(const std::string& filename, std::function<void()> callback);

    const std::string& playFile() const { return file; }
    /// The game seconds for which it has been sounding.
    float playTime() const { return time; }

    void Awake() override;
    void Animate() override;

private:
    Routine RunEffect(AudioClip clip, std::function<void()> callback);
    Routine RunJingle(std::function<void()> callback);
    Routine PlayToEnd(AudioClip clip);
    void Finish(const std::function<void()>& callback);

    Handle<AudioSource> audioSource;
    std::string file;
    float time = 0;
};

}  // namespace Ombrisel2
