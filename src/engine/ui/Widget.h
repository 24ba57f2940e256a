#pragma once

#include "engine/scene/Node.h"

namespace Ombrisel2 {

/// A component that shows something in its node's box. Disabling it hides it, but not the node's children.
class Widget : public Component {
public:
    Color color;
};

}  // namespace Ombrisel2
