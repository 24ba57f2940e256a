#pragma once

#include <gmock/gmock.h>

#include "engine/backend/CurlHttpClient.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "pack/bundle/Bundle.h"
#include "pilot/TemporaryFolder.h"

namespace Ombrisel2 {

/// A test on a bare engine with a real HTTP client, whose only resources are those that the test writes.
class ServicesTest : public testing::Test {
protected:
    explicit ServicesTest(std::shared_ptr<AudioDevice> audio = std::make_shared<SilentAudioDevice>());

    template <class T>
    T* Add() {
        return engine.SceneRoot()->AddChild()->AddComponent<T>();
    }
    void Step(int frames = 1);
    /// Steps until the condition holds, leaving real time for the network; fails the test after ten seconds.
    void Await(const std::function<bool()>& condition);

    /// Writes a packaged bundle, whose entries are named from inside the bundle, and gives its file.
    std::filesystem::path WriteBundle(const std::string& name, std::vector<Pack::ArchiveEntry> entries) const;

    struct Note {
        double hertz;
        double seconds;
    };
    static constexpr float toneAmplitude = 0.4f;
    /// Sine tones, one after another, as Ogg Vorbis.
    std::string Tones(std::initializer_list<Note> notes) const;

    TemporaryFolder scratch;
    const std::filesystem::path resources = scratch.path / "resources";
    const std::filesystem::path bundles = resources / "Qelvarat/Android";
    Log::Capture log;
    Log::Capture errors{Log::Level::Error};
    /// The wall clock, which stands still until a test moves it.
    std::chrono::system_clock::time_point now;
    Engine engine;
};

}  // namespace Ombrisel2
