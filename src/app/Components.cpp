#include "app/Components.h"

#include "core/CoreComponents.h"

namespace Ombrisel2 {

void RegisterComponents() {
    RegisterCoreComponents();
}

}  // namespace Ombrisel2
