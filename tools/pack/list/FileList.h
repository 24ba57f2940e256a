#pragma once

#include "pack/Command.h"

namespace Ombrisel2::Pack {

/// LIST ROOT FILE...: writes to LIST the paths of those files below ROOT, one a line in sorted order, so
/// that the game can tell a file that it ships and has lost from one that it never had.
void PackFileList(const Arguments& arguments);

}  // namespace Ombrisel2::Pack
