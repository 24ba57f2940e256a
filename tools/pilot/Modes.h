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

}  // namespace Ombrisel2
