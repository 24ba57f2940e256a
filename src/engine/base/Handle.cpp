/*
 * Throws the fault for an empty handle, with no file or line, so that its message is the problem
 * alone.
 */
#include "engine/base/Handle.h"

#include <fmt/format.h>

#include "engine/base/ResourceFault.h"

namespace Ombrisel2 {

void FollowEmptyHandle(const std::type_info& handleType) {
    // "Handle<Label>" gives "Label".
    const std::string name = ReadableName(handleType);
    const std::string_view inner = std::string_view(name).substr(name.find('<') + 1);
    // Dropping the final ">" keeps inner ones: "Handle<List<Label>>" gives "List<Label>".
    throw ResourceFault(
        "", 0, fmt::format("a <{}> that the code follows is not there", inner.substr(0, inner.size() - 1)));
}

}  // namespace Ombrisel2
