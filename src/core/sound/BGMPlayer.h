#pragma once

#include <optional>
#include <string>

#include "core/screen/GameBehaviour.h"
#include "engine/audio/AudioSource.h"

namespace Ombrisel2 {

/// Plays one looping track at a time, and fades it out for a second before the next. With no player in the
/// scene, every call does nothing.
class BGMPlayer : public GameBehaviour<BGMPlayer> {
public:
    /// Both are ignored while the bundles load, and for the track that was last asked for.
    static void Play(int bgmID);
    static void Play(const std::string& filename);
    /// For a packaged track, which needs neither the bundles nor the music table, and repeats as a whole.
    static void PlayResource(const std::string& filename);
    /// Fades out over that many real seconds.
    static void Stop(float time);
    /// The track that was last asked for; empty after `Stop`.
    static std::string playFileName();

    /// The music plays on, unheard, until `Resume` or the next track.
    static void Pause();
    static void Resume();
    static void SetVolume(float volume);
    static float GetVolume();
    /// Takes the volume from the player's choice to nothing, or back, in `speed` real seconds.
    static Routine Fade(bool isOut, float speed);

    void Awake() override;
    Routine Start() override;

private:
    struct Track {
        AudioClip clip;
        LoopPoints loop;
    };

    void Request(const std::string& filename, LoopPoints loop);
    Routine PlayBGMResource(std::string filename, LoopPoints loop);
    Routine FadeAndStop(float time);
    void Begin(Track track);

    Handle<AudioSource> audioSource;
    std::string requested;
    /// Loaded, and waiting for the last track to fade.
    std::optional<Track> next;
    Handle<RunningRoutine> stopping;
};

}  // namespace Ombrisel2
