#pragma once

#include <cstddef>
#include <vector>

namespace Ombrisel2::Pack {

/// Sound in memory: interleaved samples whose full scale is 1.
struct Audio {
    static constexpr int rate = 32000;

    int channels = 1;
    std::vector<float> samples;

    static size_t FramesIn(double seconds);
    size_t Frames() const { return samples.size() / channels; }
    double Seconds() const { return static_cast<double>(Frames()) / rate; }

    float Peak() const;
    /// The level, in decibels from full scale, of the loudest stretch of that length. Deep bass counts for
    /// little, as it does to the ear.
    double Loudness(double windowSeconds) const;

    /// Brings `Loudness` to the target, or as near as it gets without clipping. Silence stays silent.
    void Normalise(double decibels, double windowSeconds);
    /// Cuts to that length and lays what rang on beyond it over the start, so that the end meets the start.
    void FoldIntoLoop(double seconds);
    /// Cuts the end where it has died away.
    void TrimTail();
};

}  // namespace Ombrisel2::Pack
