#pragma once

namespace Ombrisel2 {

/// The long tests do only a share of their work under the sanitizers.
inline constexpr bool isSanitized = __has_feature(address_sanitizer);

}  // namespace Ombrisel2
