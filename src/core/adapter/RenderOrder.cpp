#include "core/adapter/RenderOrder.h"

#include "engine/layout/Binder.h"

namespace Ombrisel2 {

void RenderFrontThanUI::Bind(Binder& binder) {
    READ_FIELDS(binder, rQueue);
}

Routine RenderFrontThanUI::Start() {
    node()->depth = rQueue;
    return {};
}

void RenderQAdjuster::Bind(Binder& binder) {
    if (!binder.BindOptional(rootObject, "rootObject")) rootObject = node();
    READ_FIELDS(binder, offset);
}

Routine RenderQAdjuster::Start() {
    node()->depth = rootObject->Parent()->depth + offset;
    return {};
}

}  // namespace Ombrisel2
