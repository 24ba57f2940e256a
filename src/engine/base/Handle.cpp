#include "engine/base/Handle.h"

#include "engine/base/ResourceFault.h"

namespace Ombrisel2 {

void FollowEmptyHandle(const std::type_info& handleType) {
    // "Handle<Ombrisel2::Label>" gives "Label>".
    std::string name = ReadableName(handleType);
    if (name.ends_with('>')) name.pop_back();
    throw ResourceFault("", 0, "a <" + name + "> that the code follows is not there");
}

}  // namespace Ombrisel2
