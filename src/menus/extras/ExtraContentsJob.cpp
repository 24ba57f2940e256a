/*
 * Pages through a fixed set of templates: focus changes in the carousel drive ShowPage(), which
 * replaces the current page, and Close() silences the carousel before animating that page out.
 */
#include "menus/extras/ExtraContentsJob.h"

#include "core/screen/CreatePrefab.h"
#include "core/screen/TweenPlayer.h"
#include "engine/layout/Binder.h"
#include "menus/extras/TabStrip.h"
#include "shell/bar/NaviJob.h"

namespace Ombrisel2 {
namespace {

constexpr float oldPageSeconds = 0.5f;

}  // namespace

Routine ExtraContentsJob::Close() {
    // A strip that is still gliding could otherwise focus another cell and create a new page while
    // the screen closes.
    grid->onFocus = nullptr;
    TweenPlayer::Play(prevObject, TweenGroup::Close);
    return GameBehaviour::Close();
}

void ExtraContentsJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, grid);
}

Routine ExtraContentsJob::Start() {
    back.Set(backActionName, [this] { return Back(); });
    FillWithTabs(*grid, prefabKeys.size());
    grid->onFocus = [this](int page) { ShowPage(page); };
    ShowPage(0);
    return {};
}

void ExtraContentsJob::ShowPage(int page) {
    if (prevObject) {
        TweenPlayer::Play(prevObject, TweenGroup::Close);
        // prevObject is about to be overwritten, so the old page's removal is booked here, delayed
        // to leave its closing tween some time.
        DestroyAfter(prevObject, oldPageSeconds);
    }
    prevObject = CreatePrefab::CreateMenu(prefabKeys.at(page));
}

bool ExtraContentsJob::Back() {
    if (!IsOwner()) return false;
    StartRoutine(Close());
    return true;
}

void ExtraContentsJob::Closed() {
    Destroy(prevObject);
    back.Erase();
    NaviJob::Required().SetMenuDisp(true);
}

}  // namespace Ombrisel2
