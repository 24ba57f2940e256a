#include "engine/scene/Preferences.h"

#include <cerrno>
#include <cstring>
#include <map>

#include <fmt/format.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"
#include "engine/base/Strings.h"
#include "engine/scene/Engine.h"

namespace Ombrisel2::Preferences {
namespace {

using Table = std::map<std::string, int>;

RunStatic<std::optional<Table>> loaded;

std::filesystem::path File() {
    return Engine::Get().platform.dataFolder / "preferences.txt";
}

/// Reads the file's lines of "key=value" on first use.
Table& Values() {
    if (*loaded) return **loaded;
    Table& table = loaded->emplace();
    const std::string text = Files::Read(File()).value_or("");
    for (const std::string_view line : Split(text, '\n')) {
        const auto pair = Split(line, '=');
        if (const auto value = ParseInt(pair.back()); value && pair.size() == 2)
            table.emplace(pair[0], *value);
    }
    return table;
}

}  // namespace

std::optional<int> GetInt(const std::string& key) {
    const auto found = Values().find(key);
    return found == Values().end() ? std::nullopt : std::optional(found->second);
}

void SetInt(const std::string& key, int value) {
    Values()[key] = value;
    std::string text;
    for (const auto& [name, number] : Values()) text += fmt::format("{}={}\n", name, number);
    // Such a choice as the terms' consent is asked again at the next start, and the player should know why.
    if (!Files::WriteSafely(File(), text))
        Log::Tell("the preferences could not be saved to {}: {}", File().string(), std::strerror(errno));
}

}  // namespace Ombrisel2::Preferences
