// What nearly every screen and flow uses.
#include "Precompiled.h"
#include "core/screen/GameBehaviour.h"
#include "data/global/GlobalData.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
