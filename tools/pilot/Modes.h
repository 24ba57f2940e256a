#pragma once

#include <iosfwd>

#include <nlohmann/json.hpp>

#include "pilot/Pilot.h"

namespace Ombrisel2 {

using Json = nlohmann::ordered_json;

/// One line of JSON; text that is not UTF-8 is mended.
std::string ToLine(const Json& json);

/// Obeys one command a line and answers each with one line of JSON, until "quit" or the end of the input.
Json Drive(Pilot& pilot, std::istream& commands, std::ostream& answers);

enum class MonkeyStart { Title, Late, AnyPanel };

/// Lets a monkey play for that many frames.
Json RunMonkey(Pilot& pilot, int64_t seed, int64_t frames, MonkeyStart start);

/// Takes pictures of every figure, of each chapter's theme and of every quest's whole board, and lays them
/// out as the contact sheets figures.png, themes.png and boards.png in the folder. Gives the sheets' paths.
Json ContactSheets(Pilot& pilot, const std::filesystem::path& folder, const std::string& only);

/// Times the fullest battle and the largest board, and gives the figures of each and the worse of both.
Json Bench(Pilot& pilot);

/// Visits a board and a battle of each of the nine themes, drawing as a window does, `rounds` times over, and
/// gives the peak resident memory, the memory after each battle, and the most that one battle after the first
/// round added to it.
Json VisitThemes(Pilot& pilot, int rounds);

}  // namespace Ombrisel2
