/*
 * Sets a node's drawing depth once, at Start, either to a given number or relative to the parent
 * of a chosen node.
 */
#include "core/adapter/RenderOrder.h"

#include "engine/layout/Binder.h"

namespace Ombrisel2 {

void RenderFrontThanUI::Bind(Binder& binder) {
    binder.Read(rQueue, "rQueue", Bounds::depth);
}

Routine RenderFrontThanUI::Start() {
    node()->depth = rQueue;
    return {};
}

void RenderQAdjuster::Bind(Binder& binder) {
    if (!binder.BindOptional(rootObject, "rootObject")) rootObject = node();
    binder.Read(offset, "offset", Bounds::depth);
}

Routine RenderQAdjuster::Start() {
    // Later changes of the parent's depth aren't followed.
    node()->depth = rootObject->Parent()->depth + offset;
    return {};
}

}  // namespace Ombrisel2
