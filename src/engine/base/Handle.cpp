#include "engine/base/Handle.h"

#include <cstdio>
#include <cstdlib>

namespace Ombrisel2 {

void AbortOnEmptyHandle() {
    std::fputs("An empty handle was followed.\n", stderr);
    std::abort();
}

}  // namespace Ombrisel2
