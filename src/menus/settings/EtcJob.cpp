/*
 * Runs the settings screen. Start shows the saved options and binds the buttons, and Update then
 * carries the sliders' values into the live save. Whatever moves a save runs as a dialogue through
 * BindDialogue: IsOwner lets in one at a time, Guarded gives the ownership back at its end, and
 * Back is refused in between. The two cloud dialogues send a request, wait in AwaitReply for the
 * callback to fill a shared Reply, and then tell the player how it went.
 */
#include "menus/settings/EtcJob.h"

#include <memory>
#include <optional>

#include "core/dialog/NowConnecting.h"
#include "core/dialog/SystemMessageJob.h"
#include "core/effect/ScreenFilter.h"
#include "core/input/ClickAction.h"
#include "core/screen/CreatePrefab.h"
#include "core/service/Ombrisel2GooglePlayGames.h"
#include "core/sound/BGMPlayer.h"
#include "data/global/GlobalData.h"
#include "data/global/SceneName.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Engine.h"
#include "menus/settings/EnterPasswordJob.h"

namespace Ombrisel2 {
namespace {

using ButtonType = SystemMessageJob::ButtonType;

constexpr int textAskUpload = 222;
constexpr int textUploading = 223;
constexpr int textUploaded = 224;
constexpr int textUploadFailed = 225;
constexpr int textDownloading = 227;
constexpr int textDownloaded = 228;
constexpr int textDownloadFailed = 229;
constexpr int textFilterOn = 7416;
constexpr int textFilterOff = 7417;

/// What the transfer service answered. Its callback shares it with the routine that waits.
struct Reply {
    // Empty while the answer is still awaited, so a failure, which is false, can be told from no
    // answer yet.
    std::optional<bool> ok;
    std::string code;
};

/// Shows the busy indicator with that text until the reply has come.
Routine AwaitReply(std::shared_ptr<const Reply> reply, int busyText) {
    const Handle<NowConnecting> indicator = NowConnecting::instance();
    // The indicator is shared with other waits, so its usual text is kept here and put back after
    // the reply.
    const std::string usualText = std::exchange(indicator->dispText, TextMaster::GetText(busyText));
    NowConnecting::SetIsConnect(true);
    while (!reply->ok.has_value()) co_yield NextFrame;
    NowConnecting::SetIsConnect(false);
    indicator->SetLabel(usualText);
}

template <class... Args>
Routine Tell(int textId, const Args&... args) {
    return SystemMessageJob::ShowMessage(TextMaster::GetText(textId, args...), ButtonType::Ok);
}

}  // namespace

void EtcJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, bgmVolume, seVolume, label_Filter, filter, privacyPolicy, survey, contact, review,
                saveCloudButton, loadCloudButton, googlePlayOptions, saveButton, loadButton);
}

Routine EtcJob::Start() {
    // Has to exist before a cloud button can be tapped, as SaveCloud and LoadCloud dereference it.
    cloud = node()->AddComponent<Cloud>();
    bgmVolume->SetValue(LiveSave().optionData.bgmVolume);
    seVolume->SetValue(LiveSave().optionData.seVolume);
    ShowFilter();
    googlePlayOptions->SetActive(!Settings().qoVer);

    SetClick(filter, [this] { ToggleFilter(); });
    BindLinks();
    BindDialogue(saveCloudButton, [this] { return SaveCloud(); });
    BindDialogue(loadCloudButton, [this] { return LoadCloud(); });
    BindDialogue(saveButton, Ombrisel2GooglePlayGames::SaveFlow);
    BindDialogue(loadButton, Ombrisel2GooglePlayGames::LoadFlow);
    back.Set(backActionName, [this] { return Back(); });
    return {};
}

void EtcJob::Update() {
    OptionData& options = LiveSave().optionData;
    // No slider can be reached during a dialogue, so a difference then means that another save was loaded.
    if (haveOwner) {
        bgmVolume->SetValue(options.bgmVolume);
        seVolume->SetValue(options.seVolume);
        return;
    }
    // The player is called only when the slider has moved, not on each frame. The effects' volume
    // is merely stored, so it needs no such test.
    if (bgmVolume->Value() != options.bgmVolume) {
        options.bgmVolume = bgmVolume->Value();
        BGMPlayer::SetVolume(options.bgmVolume);
    }
    options.seVolume = seVolume->Value();
}

void EtcJob::BindLinks() {
    using Define::URLType;
    const auto link = [this](Node* button, URLType type) {
        // A link that has no address gets no button.
        button->SetActive(!Define::GetURL(type).empty());
        SetClick(button, [this, type] {
            // A page shipped with the game is shown in it, as no browser may be at hand; while it is up the
            // back key closes the page alone.
            if (std::optional<std::string> page = Define::PageText(type)) {
                if (IsOwner()) StartRoutine(Guarded(SystemMessageJob::ShowPage(std::move(*page))));
            } else {
                Define::OpenURL(type);
            }
        });
    };
    link(privacyPolicy, Settings().qoVer ? URLType::QOPrivacyPolicy : URLType::PrivacyPolicy);
    link(survey, URLType::Survey);
    link(contact, URLType::Contact);
    link(review, URLType::Review);
}

void EtcJob::BindDialogue(Node* button, std::function<Routine()> dialogue) {
    SetClick(button, [this, dialogue = std::move(dialogue)] {
        // The dialogue is made only after IsOwner has agreed, so a tap during another dialogue
        // starts nothing.
        if (IsOwner()) StartRoutine(Guarded(dialogue()));
    });
}

Routine EtcJob::Guarded(Routine dialogue) {
    co_yield std::move(dialogue);
    // Reached on the early returns of a dialogue as well, so SaveCloud and LoadCloud need not give
    // the ownership back themselves.
    haveOwner = false;
}

void EtcJob::ToggleFilter() {
    FilterOnOff& screenFilter = FilterOnOff::Required();
    screenFilter.SetEnableFilter(!screenFilter.enableFilter());
    // Read back from the filter, so that the save and the label follow the state it is really in.
    LiveSave().optionData.filter = screenFilter.enableFilter();
    ShowFilter();
}

void EtcJob::ShowFilter() {
    label_Filter->SetText(
        TextMaster::GetText(FilterOnOff::Required().enableFilter() ? textFilterOn : textFilterOff));
}

Routine EtcJob::SaveCloud() {
    co_yield SystemMessageJob::ShowMessage(TextMaster::GetText(textAskUpload), ButtonType::YesNo);
    if (!SystemMessageJob::isYes) co_return;
    // It is the file that travels, so it has to hold everything up to now.
    if (!SaveData::Save()) {
        co_yield Tell(textUploadFailed);
        co_return;
    }

    // The callback holds a share of its own, so an answer that comes after this routine has ended
    // still finds a Reply to write to.
    const auto reply = std::make_shared<Reply>();
    SaveData::QmSaveCloud(*cloud, [reply](bool ok, const std::string& code) { *reply = {ok, code}; });
    co_yield AwaitReply(reply, textUploading);
    // The reply is certain to have a value here, as AwaitReply does not end before it has one.
    co_yield *reply->ok ? Tell(textUploaded, reply->code) : Tell(textUploadFailed);
}

Routine EtcJob::LoadCloud() {
    // Without it the wait would end at once, with the screen left open and the last answer taken again.
    CreatePrefab::CreateMenu("EnterPassword")->Require<EnterPasswordJob>();
    co_yield EnterPasswordJob::WaitClosed();
    // A No leaves the last code in enterPassword, so the answer has to be tested before the code
    // is used.
    if (!EnterPasswordJob::isYes) co_return;

    const auto reply = std::make_shared<Reply>();
    SaveData::QmLoadCloud(*cloud, EnterPasswordJob::enterPassword, [reply](bool ok) { reply->ok = ok; });
    co_yield AwaitReply(reply, textDownloading);
    if (!*reply->ok) {
        co_yield Tell(textDownloadFailed);
        co_return;
    }
    // Replaces the live save. The ownership is still held, so Update sets the sliders from the new
    // values instead of writing the old ones over them.
    SaveData::Load();
    co_yield Tell(textDownloaded);
    // Builds the menu anew, as what is on screen was made from the save before.
    Engine::Get().LoadScene(SceneName::menu);
}

bool EtcJob::Back() {
    if (!IsOwner()) return false;
    // The ownership taken by the test above is not given back, so no dialogue can start while the
    // screen closes.
    StartRoutine(Close());
    return true;
}

}  // namespace Ombrisel2
