/*
 * Turns a share of time into a share of change, and names into the curves that do so. A single
 * table holds the ease-in form of each curve; the out and in-out forms are mirrored from it. Both
 * functions count through the table in threes, so its order and that of `ways` must match the
 * enumeration.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Ombrisel2 {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr int firstCurve = static_cast<int>(Ease::InSine);
constexpr std::string_view ways[] = {"in", "out", "inOut"};

// Four parabolas of falling height, run backwards: `u` goes from 2.75 down to 0. At t = 0.5, u is
// 1.375, and the second arc gives 0.25 - 0.125² = 0.234375.
float BounceIn(float t) {
    const float u = (1 - t) * 2.75f;
    const auto arc = [u](float middle, float height) { return height - (u - middle) * (u - middle); };
    if (u < 1) return arc(0, 1);
    if (u < 2) return arc(1.5f, 0.25f);
    return u < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

/// The ease-in form of each curve, in the order of the enumeration.
constexpr struct {
    std::string_view name;
    float (*in)(float);
} curves[] = {
    {"Sine", [](float t) { return 1 - std::cos(t * pi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", [](float t) { return t * t * (2.7f * t - 1.7f); }},
    {"Bounce", BounceIn},
    {"Elastic", [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * pi * 20 / 3); }},
};

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t >= 1) return 1;
    if (t <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return t;

    // OutCubic has index 7: 7 / 3 picks Cubic, and 7 % 3 = 1 its out form.
    const int index = static_cast<int>(ease) - firstCurve;
    const auto in = curves[index / 3].in;
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

std::optional<Ease> ParseEase(std::string_view name) {
    if (name == "linear") return Ease::Linear;
    if (name == "step") return Ease::Step;
    int index = firstCurve;
    for (const auto& curve : curves) {
        for (const std::string_view way : ways) {
            // "inOutSine" also starts with "in", but the "OutSine" left over names no curve, so
            // the search goes on.
            if (name.starts_with(way) && name.substr(way.size()) == curve.name)
                return static_cast<Ease>(index);
            ++index;
        }
    }
    return std::nullopt;
}

}  // namespace Ombrisel2
