#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct OggVorbis_File;

namespace Ombrisel2 {

/// Decodes a clip piece by piece, and joins its loop to the sample.
class VorbisStream {
public:
    static constexpr int channels = 2;

    /// A clip that cannot be decoded gives a stream that has ended.
    VorbisStream(const AudioClip& clip, double from, std::optional<LoopPoints> loop);
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;
    ~VorbisStream();

    int SampleRate() const { return sampleRate; }
    /// Up to that many frames of left and right samples; none once the stream has ended.
    std::vector<float> Read(int frames);

private:
    /// The decoder's place in the clip's bytes.
    struct Cursor;

    /// Gives how many frames it added.
    int DecodeSome(std::vector<float>& samples, int mostFrames);

    std::unique_ptr<Cursor> cursor;
    std::unique_ptr<OggVorbis_File> decoder;
    int sampleRate = 0;
    bool looping = false;
    int64_t loopStart = 0;
    int64_t end = 0;
    /// The clip's, for a message.
    std::string name;
};

}  // namespace Ombrisel2
