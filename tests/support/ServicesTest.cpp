/*
 * Sets up an engine on a scratch folder, a clock the test controls and a real HTTP client, and
 * makes the bundles and sounds it may load. Await steps the engine in real time until a condition
 * holds.
 */
#include "support/ServicesTest.h"

#include <cstdlib>
#include <numbers>
#include <thread>

#include "core/bundle/BundleFormat.h"

namespace Ombrisel2 {

using namespace std::chrono_literals;

// The platform is built inside the initializer, as the engine needs it at once. It reads the
// folders and the clock, which are declared before the engine and so exist by then.
ServicesTest::ServicesTest(std::shared_ptr<AudioDevice> audio)
    : engine([&] {
          Platform platform;
          platform.resourceFolders = {resources};
          platform.dataFolder = scratch.path / "home";
          platform.clock = [this] { return now; };
          platform.audio = std::move(audio);
          platform.http = std::make_shared<CurlHttpClient>();
          return platform;
      }()) {
    Log::EnableOutput(false);
}

void ServicesTest::Step(int frames) {
    while (frames-- > 0) engine.Step();
}

void ServicesTest::Await(const std::function<bool()>& condition) {
    // The limit runs on the steady clock, because the test's own clock stands still.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    for (; !condition(); std::this_thread::sleep_for(1ms)) {
        // A failed assertion leaves only this function, so the calling test goes on after it.
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the wait never ended";
        Step();
    }
}

std::filesystem::path ServicesTest::WriteBundle(const std::string& name,
                                                std::vector<Pack::ArchiveEntry> entries) const {
    for (Pack::ArchiveEntry& entry : entries) entry.path.insert(0, BundleFormat::AssetPrefix(name));
    Pack::WriteArchive(bundles / name, entries);
    return bundles / name;
}

std::string ServicesTest::Tones(std::initializer_list<Note> notes) const {
    constexpr int rate = 44100;
    std::vector<int16_t> samples;
    for (const auto [hertz, seconds] : notes) {
        // Half a second gives 22050 samples, and each note starts again at phase zero.
        for (int i = 0; i < seconds * rate; ++i) {
            const double wave = std::sin(2 * std::numbers::pi * hertz * i / rate);
            samples.push_back(static_cast<int16_t>(wave * toneAmplitude * INT16_MAX));
        }
    }
    const std::string raw = scratch.path / "tones.raw";
    Pack::WriteOutput(raw, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(int16_t)});
    // Raw samples have no header, so the encoder is told the rate and the single channel.
    EXPECT_EQ(std::system(fmt::format("oggenc -Q -q 8 -r -C 1 -R {0} -o '{1}.ogg' '{1}'", rate, raw).c_str()),
              0);
    return Pack::ReadSource(raw + ".ogg");
}

}  // namespace Ombrisel2
