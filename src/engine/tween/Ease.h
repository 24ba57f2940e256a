#pragma once

#include <optional>
#include <string_view>

namespace Ombrisel2 {

/// How a change is spread over its time. After the first two, each curve comes as in, out and in-out.
// clang-format off
enum class Ease {
    Linear, Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
};
// clang-format on

/// The share of the change at the share `t` of the time; exactly 0 up to 0 and 1 from 1.
float Evaluate(Ease ease, float t);

/// From a name such as "outCubic".
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace Ombrisel2
