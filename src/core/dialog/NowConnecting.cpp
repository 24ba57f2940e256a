/*
 * Shows or removes one connecting display under the scene's root, while isConnect keeps the state
 * even when there is no instance.
 */
#include "core/dialog/NowConnecting.h"

#include "engine/layout/Templates.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Label.h"

namespace Ombrisel2 {

void NowConnecting::SetIsConnect(bool connecting) {
    isConnect = connecting;
    if (instance()) instance()->SetDisp(connecting);
}

void NowConnecting::SetDisp(bool enable) {
    // The exchange empties cloneObject, so the next showing makes a new copy; repeated showings
    // reuse the present one.
    if (!enable) return Destroy(std::exchange(cloneObject, nullptr));
    if (!cloneObject) cloneObject = Instantiate(connectionObject.path, Engine::Get().SceneRoot());
    cloneObject->Require("Label").Require<Label>().SetText(dispText);
}

void NowConnecting::Bind(Binder& binder) {
    READ_FIELDS(binder, connectionObject);
}

}  // namespace Ombrisel2
