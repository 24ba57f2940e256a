/*
 * Decodes Ogg Vorbis through vorbisfile into interleaved stereo floats. Read asks DecodeSome for
 * one piece after another and seeks back to the loop's start whenever the position reaches `end`;
 * vorbisfile in turn pulls bytes through Cursor's callbacks. Positions are in frames, not seconds
 * or bytes. A null decoder marks a clip that did not open.
 */
#include "engine/backend/VorbisStream.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/base/Log.h"

namespace Ombrisel2 {

struct VorbisStream::Cursor {
    std::unique_ptr<ByteSource> source;
    int64_t offset = 0;

    static size_t Read(void* into, size_t size, size_t count, void* self) {
        auto& cursor = *static_cast<Cursor*>(self);
        const size_t read = cursor.source->Read(cursor.offset, {static_cast<char*>(into), size * count});
        cursor.offset += static_cast<int64_t>(read);
        // As with fread, the result counts items rather than bytes.
        return read / size;
    }

    // SEEK_CUR matches neither test, so the distance is added to the present offset.
    static int Seek(void* self, ogg_int64_t distance, int whence) {
        auto& cursor = *static_cast<Cursor*>(self);
        if (whence == SEEK_SET) cursor.offset = 0;
        if (whence == SEEK_END) cursor.offset = static_cast<int64_t>(cursor.source->Size());
        cursor.offset += distance;
        return 0;
    }

    static long Tell(void* self) { return static_cast<Cursor*>(self)->offset; }
};

VorbisStream::VorbisStream(const AudioClip& clip, double from, std::optional<LoopPoints> loop)
    : cursor(std::make_unique<Cursor>(clip.open())),
      decoder(std::make_unique<OggVorbis_File>()),
      name(clip.name) {
    // There is no close callback, since Cursor owns the source.
    const ov_callbacks callbacks{Cursor::Read, Cursor::Seek, nullptr, Cursor::Tell};
    if (!cursor->source || ov_open_callbacks(cursor.get(), decoder.get(), nullptr, 0, callbacks) != 0) {
        Log::TellOnce("the sound {} cannot be decoded; it is not played", clip.name);
        decoder.reset();
        return;
    }
    sampleRate = static_cast<int>(ov_info(decoder.get(), -1)->rate);
    const auto toFrames = [this](double seconds) -> int64_t { return std::llround(seconds * sampleRate); };
    end = ov_pcm_total(decoder.get(), -1);
    if (loop) {
        looping = true;
        loopStart = toFrames(loop->start);
        end = std::min(end, toFrames(loop->end));
    }
    if (from > 0) ov_pcm_seek(decoder.get(), std::min(toFrames(from), end));
}

VorbisStream::~VorbisStream() {
    // The decoder points at the cursor, so it is cleared here, before the members are destroyed.
    if (decoder) ov_clear(decoder.get());
}

std::vector<float> VorbisStream::Read(int frames) {
    std::vector<float> samples;
    samples.reserve(static_cast<size_t>(frames) * channels);
    while (decoder && frames > 0) {
        // With `end` at 1000, the position at 900 and 300 frames wanted, at most 100 come first,
        // and the rest from the loop's start.
        if (looping && ov_pcm_tell(decoder.get()) >= end) ov_pcm_seek(decoder.get(), loopStart);
        const int decoded = DecodeSome(samples, frames);
        // This also keeps a loop of no length from spinning forever: after the seek there is still
        // nothing before `end`.
        if (decoded == 0) break;
        frames -= decoded;
    }
    return samples;
}

int VorbisStream::DecodeSome(std::vector<float>& samples, int mostFrames) {
    const auto wanted = static_cast<int>(std::min<int64_t>(mostFrames, end - ov_pcm_tell(decoder.get())));
    if (wanted <= 0) return 0;
    float** planes = nullptr;
    // The planes belong to the decoder and last only until its next call, so the samples are
    // copied out below.
    const long decoded = ov_read_float(decoder.get(), &planes, wanted, nullptr);
    if (decoded < 0) {
        // Bytes that are lost or changed in the middle of the file; what follows them is not played.
        const double seconds = static_cast<double>(ov_pcm_tell(decoder.get())) / sampleRate;
        Log::TellOnce("the sound {} is damaged {:.1f} seconds in; it stops there", name, seconds);
    }
    if (decoded <= 0) return 0;
    const float* left = planes[0];
    // Mono goes to both sides; channels beyond the second are dropped.
    const float* right = ov_info(decoder.get(), -1)->channels > 1 ? planes[1] : left;
    for (long i = 0; i < decoded; ++i) {
        samples.push_back(left[i]);
        samples.push_back(right[i]);
    }
    return static_cast<int>(decoded);
}

}  // namespace Ombrisel2
