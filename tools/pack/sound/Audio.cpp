/*
 * Measures and shapes sound in memory: level, loop and tail. Loudness slides a window over the
 * power that HeardPower computes, and Normalise turns the result into one gain for all samples.
 * Lengths in seconds pass through FramesIn and are multiplied by the channels, so that cuts fall
 * between frames.
 */
#include "pack/sound/Audio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Ombrisel2::Pack {

namespace {

/// Leaves room for the encoder's overshoot and for a second sound on top.
constexpr double highestPeak = 0.75;
constexpr double bassHertz = 120;
constexpr float inaudibleShareOfPeak = 0.01f;
constexpr double tailFadeSeconds = 0.02;

/// The mean power of each frame, with the deep bass filtered out.
std::vector<double> HeardPower(const Audio& audio) {
    // A low-pass filter follows the bass, which is then subtracted. Each step closes 2π · 120 /
    // 32000, about 0.024, of the gap.
    const double follow = 2 * std::numbers::pi * bassHertz / Audio::rate;
    std::vector<double> power(audio.Frames());
    for (int channel = 0; channel < audio.channels; ++channel) {
        double bass = 0;
        for (size_t frame = 0; frame < power.size(); ++frame) {
            const double heard = audio.samples[frame * audio.channels + channel] - bass;
            bass += follow * heard;
            power[frame] += heard * heard / audio.channels;
        }
    }
    return power;
}

}  // namespace

size_t Audio::FramesIn(double seconds) {
    return static_cast<size_t>(std::llround(seconds * rate));
}

float Audio::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

double Audio::Loudness(double windowSeconds) const {
    const std::vector<double> power = HeardPower(*this);
    const size_t window = FramesIn(windowSeconds);
    double sum = 0;
    double loudest = 0;
    for (size_t frame = 0; frame < power.size(); ++frame) {
        // A running sum: the new frame enters and the one that left the window goes out.
        sum += power[frame] - (frame >= window ? power[frame - window] : 0);
        loudest = std::max(loudest, sum);
    }
    // Divides by the whole window even if the sound is shorter, so a steady sound of half the
    // length reads 3 dB lower.
    return 10 * std::log10(loudest / window);
}

void Audio::Normalise(double decibels, double windowSeconds) {
    const float peak = Peak();
    // Silence has no finite loudness and would divide by zero below.
    if (peak == 0) return;
    const double wanted = std::pow(10, (decibels - Loudness(windowSeconds)) / 20);
    // A peak of 0.5 allows a gain of at most 1.5, even if the target asks for more.
    const auto gain = static_cast<float>(std::min(wanted, highestPeak / peak));
    for (float& sample : samples) sample *= gain;
}

void Audio::FoldIntoLoop(double seconds) {
    const size_t length = FramesIn(seconds) * channels;
    // A tail longer than the loop wraps round repeatedly. The length is a whole number of frames,
    // so channels don't mix.
    for (size_t index = length; index < samples.size(); ++index) samples[index % length] += samples[index];
    samples.resize(length);
}

void Audio::TrimTail() {
    const float inaudible = Peak() * inaudibleShareOfPeak;
    size_t audible = samples.size();
    while (audible > 0 && std::abs(samples[audible - 1]) <= inaudible) --audible;

    const size_t fade = FramesIn(tailFadeSeconds) * channels;
    // Rounds up to a whole frame, then keeps 640 more for the fade, adding zeros if the sound ends
    // sooner.
    samples.resize((audible + channels - 1) / channels * channels + fade);
    for (size_t fromEnd = 0; fromEnd < fade; ++fromEnd) {
        samples[samples.size() - 1 - fromEnd] *= static_cast<float>(fromEnd) / fade;
    }
}

}  // namespace Ombrisel2::Pack
