/*
 * Registers the core component classes, then two shorthands that stand for component names. It is
 * a plain list with no state or branches of its own, and both shorthands name classes registered
 * above them. A component class left off the list still compiles, so a new one needs its header
 * and its name added here by hand.
 */
#include "core/CoreComponents.h"

#include "core/adapter/Alignment.h"
#include "core/adapter/RenderOrder.h"
#include "core/adapter/Resolution.h"
#include "core/behaviour/Lifetime.h"
#include "core/behaviour/Motion.h"
#include "core/bundle/AssetBundleManager.h"
#include "core/dialog/NowConnecting.h"
#include "core/dialog/SystemMessageJob.h"
#include "core/effect/CameraFade.h"
#include "core/effect/Fade.h"
#include "core/effect/ScreenFilter.h"
#include "core/effect/Shake.h"
#include "core/input/ButtonActions.h"
#include "core/input/Flick.h"
#include "core/input/PressFF.h"
#include "core/job/JobManager.h"
#include "core/service/Cloud.h"
#include "core/service/GameAds.h"
#include "core/service/Ombrisel2GooglePlayGames.h"
#include "core/service/Ombrisel2ReplayKit.h"
#include "core/sound/BGMPlayer.h"
#include "core/sound/SEPlayer.h"
#include "core/sound/SoundPlay.h"
#include "core/view/LanguageText.h"
#include "core/view/MainCamera.h"
#include "core/view/SpriteAnimHelper.h"
#include "core/view/ViewDisp.h"
#include "engine/layout/Templates.h"

namespace Ombrisel2 {

void RegisterCoreComponents() {
    REGISTER_COMPONENTS(JobManager, MenuLayers, BattleLayers);
    REGISTER_COMPONENTS(NowConnecting, PopupManager, SystemMessageJob);
    REGISTER_COMPONENTS(ButtonActions, Flick, PressFF);
    REGISTER_COMPONENTS(AnimationHelper, LanguageText, MainCamera, ReloadText, SpriteAnimHelper, ViewDisp);
    REGISTER_COMPONENTS(CameraFade, Fade, FilterOnOff, PostEffect, ScreenFilter, ShakeEx, SimplePixelizer);
    REGISTER_COMPONENTS(AlignAfterLabel, CenterAlignment, WindowCursorAdjust, WindowSizeAdjuster,
                        WindowSizeAdjusterForText);
    // RenderQAdjuster_Mesh and RenderQAdjuster_Panel are aliases of one class, RenderQAdjuster, so
    // a change to its behaviour reaches both names.
    REGISTER_COMPONENTS(RenderFrontThanUI, RenderQAdjuster_Mesh, RenderQAdjuster_Panel);
    REGISTER_COMPONENTS(Bloom, CameraSizeAdjuser, EffectSizeAdjuser, ParticleSizeAdjuser, RenderTexAdjuster,
                        ScreenAdjuster, SetSpriteToScreenSize, TexAjustScreen, TrailRendererSizeAdjuser,
                        UIRootHeightAdjuster, UISafeAreaPatch);
    REGISTER_COMPONENTS(AddPrefab, AutoDestroy, CountEffect, EffectTimer, MultiScroller, PanelAnimator,
                        RandomSelecter);
    REGISTER_COMPONENTS(AssetBundleManager, BGMPlayer, SEPlayer, SoundPlay);
    REGISTER_COMPONENTS(Cloud, GameAds, Ombrisel2GooglePlayGames, Ombrisel2ReplayKit);
    // The class names are strings here, which the compiler doesn't check against the classes, so
    // renaming SoundPlay or LanguageText means changing these lines too.
    Templates::RegisterShorthand("sound", "SoundPlay");
    Templates::RegisterShorthand("textID", "LanguageText");
}

}  // namespace Ombrisel2
