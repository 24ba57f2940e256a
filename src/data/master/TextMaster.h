#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include <fmt/format.h>

#include "data/global/Define.h"

namespace Ombrisel2 {

/// Every text that the player sees, by id, in the current language. The table is part of the global root.
class TextMaster {
public:
    static constexpr char filename[] = "textmaster";

    /// The text with its game placeholders filled in and, when there are arguments, "{0}", "{1}" and so on
    /// too. A missing text is logged as an error.
    template <class... Args>
    static std::string GetText(int id, const Args&... args) {
        const std::array<std::string, sizeof...(Args)> arguments{fmt::to_string(args)...};
        return GetTextWith(id, arguments);
    }
    static std::string GetTextWith(int id, std::span<const std::string> arguments);
    /// A name, followed by its level when that is above 0.
    static std::string GetNameWithLevel(int id, int level);
    static bool HasText(int id);
    /// For labels, which may start before the table has come: nothing until then.
    static std::optional<std::string> LookUp(int id);

    /// Fills in "^G^" (gold), "^C^" (crystals), "^I5^" (the name of item 5) and "^H5^" (how many are held).
    static std::string ConvertGameInfoText(std::string text);

    /// Loads the table anew. When the file does not come, the old texts stay.
    static void Load(Define::Language language, std::function<void()> done = {});
    /// Whether the last `Load` has ended, well or badly.
    static bool loadDone();
    /// Replaces the table by one language's column of `csv`.
    static void Convert(std::string_view csv, Define::Language language);

private:
    static const std::string* FindRaw(int id);

    std::unordered_map<int, std::string> text;
    bool isLoaded = false;
};

}  // namespace Ombrisel2
