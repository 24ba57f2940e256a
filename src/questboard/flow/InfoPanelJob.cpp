/*
 * Fills the signpost's panel and runs it to its end: Start opens it and waits until the button,
 * Escape or the back handler takes the guard through IsOwner, and closing it writes Done, the
 * answer that the board's flow is waiting for.
 */
#include "questboard/flow/InfoPanelJob.h"

#include "core/input/ClickAction.h"
#include "core/job/JobMethod.h"
#include "core/screen/TweenPlayer.h"
#include "engine/layout/Binder.h"
#include "questboard/board/SugorokuSystem.h"

namespace Ombrisel2 {

void InfoPanelJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, button, facePic, text);
}

void InfoPanelJob::Initialize(int textId) {
    text->SetText(TextMaster::GetText(textId));
    facePic->SetImage(Masters().characterMaster.Get(SugorokuSystem::Run().party[0]).spriteName);
}

Routine InfoPanelJob::Start() {
    SetClick(button, [this] { IsOwner(); }, Key::Escape);
    back.Set("InfoPanelJob", [this] { return IsOwner(); });
    co_yield JobMethod::PlayWaitTween(node(), TweenGroup::Open);
    while (!haveOwner) co_yield NextFrame;
    co_yield Close();
}

void InfoPanelJob::Closed() {
    back.Erase();
    SugorokuSystem::SetEventStep(InfoStep::Done);
}

}  // namespace Ombrisel2
