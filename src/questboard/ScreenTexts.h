#pragma once

#include <string>

#include "core/dialog/SystemMessageJob.h"
#include "data/master/TextMaster.h"

namespace Ombrisel2 {

/// The texts that several of the board's screens show.
namespace ScreenText {
inline constexpr int notEnoughGold = 811;
inline constexpr int askRetire = 851;
}  // namespace ScreenText

/// Shows a text of the table in a message box, until OK.
template <class... Args>
Routine Tell(int textId, const Args&... args) {
    return SystemMessageJob::ShowMessage(TextMaster::GetText(textId, args...),
                                         SystemMessageJob::ButtonType::Ok);
}

/// The same with Yes and No; the answer is then in `SystemMessageJob::isYes`.
template <class... Args>
Routine AskYesNo(int textId, const Args&... args) {
    return SystemMessageJob::ShowMessage(TextMaster::GetText(textId, args...),
                                         SystemMessageJob::ButtonType::YesNo);
}

inline std::string FractionText(int part, int whole) {
    return fmt::format("{}/{}", part, whole);
}

inline std::string PercentText(int percent) {
    return fmt::format("{}%", percent);
}

}  // namespace Ombrisel2
