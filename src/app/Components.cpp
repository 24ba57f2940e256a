#include "app/Components.h"

#include "core/CoreComponents.h"
#include "data/global/Global.h"
#include "engine/layout/Templates.h"

namespace Ombrisel2 {

void RegisterComponents() {
    RegisterCoreComponents();
    REGISTER_COMPONENTS(Global);
}

}  // namespace Ombrisel2
