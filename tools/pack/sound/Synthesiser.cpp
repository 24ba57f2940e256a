/*
 * Renders a recipe to samples. Synthesise gives each note a fresh source, a Tone or a Noise, and
 * AddNote pulls samples from it, bends the pitch, applies the envelope and adds the result to the
 * mix. The echo is laid over the finished mix, so it repeats all layers alike.
 */
#include "pack/sound/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

namespace Ombrisel2::Pack {

namespace {

constexpr double turn = 2 * std::numbers::pi;
/// Anything higher would fold back as a false pitch.
constexpr double highestHertz = 0.45 * Audio::rate;
constexpr float echoLevel = 0.3f;
constexpr int audibleEchoes = 4;

/// One sine of a voice: a multiple of the pitch, which dies away by `damping` over the note.
struct Overtone {
    double ratio;
    double level;
    double damping;
};

// Voice::Noise has no row, and at() would throw for it, so Synthesise must send that voice to the
// Noise class.
const std::map<Voice, std::vector<Overtone>> overtones = {
    {Voice::Sine, {{1, 1, 0}}},
    {Voice::Soft, {{1, 1, 0}, {2, 0.2, 0}, {3, 0.12, 1}}},
    {Voice::Reed,
     {{1, 0.7, 0}, {2, 0.5, 0}, {3, 0.4, 0}, {4, 0.25, 1}, {5, 0.2, 1}, {6, 0.12, 2}, {7, 0.08, 2}}},
    {Voice::Pluck, {{1, 1, 0}, {2, 0.5, 4}, {3, 0.3, 8}, {4, 0.15, 12}, {5, 0.08, 16}}},
    {Voice::Wood, {{1, 1, 2}, {2.57, 0.4, 8}, {4.1, 0.2, 14}}},
    {Voice::Chime, {{1, 1, 0}, {2.76, 0.2, 5}, {5.4, 0.07, 10}}},
    {Voice::Bell,
     {{0.5, 0.4, 0},
      {1, 0.8, 1},
      {1.004, 0.3, 1},
      {1.19, 0.35, 2},
      {1.5, 0.2, 3},
      {2, 0.6, 2},
      {3.01, 0.3, 5},
      {4.1, 0.15, 9}}},
    {Voice::Metal, {{1, 0.7, 0}, {1.47, 0.5, 2}, {2.09, 0.45, 3}, {2.56, 0.3, 5}, {3.9, 0.2, 8}}},
};

/// A note of a pitched voice, a sample at a time.
class Tone {
public:
    explicit Tone(Voice voice) : sines(overtones.at(voice)) {}

    double Next(double hertz, double progress) {
        double sample = 0;
        for (const Overtone& sine : sines) {
            // A pitch that glides can cross the limit in mid-note. The phase below still advances,
            // so a skipped overtone returns in step with the others.
            if (hertz * sine.ratio > highestHertz) continue;
            // Progress runs from 0 towards 1, so damping acts per note and not per second. Pluck's
            // second overtone, with damping 4, is down to exp(-2), about 0.14 of its level,
            // halfway through.
            sample += sine.level * std::exp(-sine.damping * progress) * std::sin(phase * sine.ratio);
        }
        // The phase is summed sample by sample, because working it out as pitch times time would
        // make it jump whenever the pitch changes.
        phase += turn * hertz / Audio::rate;
        return sample;
    }

private:
    const std::vector<Overtone>& sines;
    double phase = 0;
};

/// White noise through a state-variable band-pass filter, about as loud as a sine whatever its band.
class Noise {
public:
    // The generator is shared by reference, so successive noise notes continue one sequence. A
    // copy would make each of them start with the same noise.
    Noise(double focus, std::mt19937& random) : damping(1 / focus), random(random) {}

    double Next(double hertz, double /*progress*/) {
        const double white = 2.0 * random() / std::mt19937::max() - 1;
        // Capping the pitch keeps the tangent's argument at 0.45 pi or less, short of pi / 2 where
        // it has its pole.
        const double gain = std::tan(turn / 2 * std::min(hertz, highestHertz) / Audio::rate);
        const double band = (bandState + gain * (white - lowState)) / (1 + gain * (gain + damping));
        bandState = 2 * band - bandState;
        lowState += 2 * gain * band;
        // The band's power grows with gain / damping, so the square root of the inverse evens out
        // its amplitude. Going from focus 1 to 4 at one pitch halves this factor.
        return band * std::sqrt(damping / gain);
    }

private:
    double damping;
    std::mt19937& random;
    double bandState = 0;
    double lowState = 0;
};

double Envelope(const Layer& layer, double time) {
    // Half a cosine wave rises smoothly from 0 to 1 and passes 0.5 midway through the attack. The
    // power curve then takes over at 1, and with a fade of 3 it is at 0.125 halfway through the
    // rest.
    if (time < layer.attack) return (1 - std::cos(turn / 2 * time / layer.attack)) / 2;
    return std::pow((layer.length - time) / (layer.length - layer.attack), layer.fade);
}

void AddNote(Audio& audio, const Layer& layer, size_t note, auto source) {
    // With `at` 0.5 and `every` 0.1, the third note starts at 0.7 s. The buffer only grows, and
    // overlapping notes add up.
    const size_t first = Audio::FramesIn(layer.at + layer.every * note);
    const size_t frames = Audio::FramesIn(layer.length);
    audio.samples.resize(std::max(audio.samples.size(), first + frames));
    for (size_t frame = 0; frame < frames; ++frame) {
        const double time = static_cast<double>(frame) / Audio::rate;
        const double progress = time / layer.length;
        // A slide of 12 has risen 6 semitones at the note's middle, which multiplies the pitch by
        // about 1.41.
        const double semitones = layer.slide * progress + layer.wobble * std::sin(turn * layer.speed * time);
        const double sample = source.Next(layer.pitches[note] * std::exp2(semitones / 12), progress);
        audio.samples[first + frame] += static_cast<float>(layer.level * Envelope(layer, time) * sample);
    }
}

void AddEcho(Audio& audio, double seconds) {
    const size_t delay = Audio::FramesIn(seconds);
    audio.samples.resize(audio.samples.size() + audibleEchoes * delay);
    for (size_t frame = delay; frame < audio.samples.size(); ++frame) {
        // Running forward in place, this reads samples that already hold earlier echoes, so one
        // pass gives repeats at 0.3, 0.09, 0.027 and 0.0081. The added length has room for those
        // four.
        audio.samples[frame] += echoLevel * audio.samples[frame - delay];
    }
}

}  // namespace

Audio Synthesise(const Recipe& recipe) {
    Audio audio;
    std::mt19937 random;  // always the same seed, so that builds repeat
    for (const Layer& layer : recipe.layers) {
        for (size_t note = 0; note < layer.pitches.size(); ++note) {
            if (layer.voice == Voice::Noise) {
                AddNote(audio, layer, note, Noise(layer.focus, random));
            } else {
                AddNote(audio, layer, note, Tone(layer.voice));
            }
        }
    }
    if (recipe.echo > 0) AddEcho(audio, recipe.echo);
    return audio;
}

}  // namespace Ombrisel2::Pack
