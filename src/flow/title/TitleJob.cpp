/*
 * Takes the program from its start to the loaded game as one long routine. Start waits in turn for
 * the bundles, the player's consent where it is asked, and the tables; then it loads or creates
 * the save, and after that the buttons may read it. From there the click handlers steer the
 * routine through two flags: `wait` blocks the guarded buttons while a pop-up is in use, and `tap`
 * ends WaitForTap. The fade and the change into the game follow.
 */
#include "flow/title/TitleJob.h"

#include "core/bundle/AssetBundleManager.h"
#include "core/dialog/NowConnecting.h"
#include "core/dialog/SystemMessageJob.h"
#include "core/effect/CameraFade.h"
#include "core/input/ClickAction.h"
#include "core/screen/CreatePrefab.h"
#include "core/service/GameAds.h"
#include "core/service/Ombrisel2GooglePlayGames.h"
#include "core/sound/BGMPlayer.h"
#include "core/view/LanguageText.h"
#include "data/global/Global.h"
#include "engine/base/Log.h"
#include "engine/layout/Templates.h"
#include "engine/scene/Preferences.h"
#include "flow/QuitConfirm.h"
#include "flow/title/TitleWindows.h"

namespace Ombrisel2 {
namespace {

using ButtonType = SystemMessageJob::ButtonType;

constexpr char termsPreference[] = "TermsOfService";
constexpr int mustAgreeText = 202;
constexpr int returnToMapText = 824;

bool IsLoaded() {
    // The service object may not exist yet, so the pointer is tested before it is asked anything.
    const auto* games = Ombrisel2GooglePlayGames::instance();
    return GlobalData::IsDoneLoad() && games && games->initialized();
}

}  // namespace

void TitleJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, ready, tapScreen, startButton, changeLanguageButton2, worldMapButton,
                privacyPolicyButton, dataTransfar, loadingRoot, eventLogo, progress, count, verLabel);
}

Routine TitleJob::Start() {
    Global::CreateIfMissing();
    verLabel->SetText("Ver " + Settings().version);
    BGMPlayer::PlayResource("OMB2_Title-1TD_Loop");
    eventLogo->SetActive(!Settings().Release && Settings().ForQelvara);
    co_yield ShowBundleProgress();
    // A preference that was never written counts as 0, so a first start asks and a start after
    // agreement doesn't.
    const bool asksConsent =
        Settings().Release && !Settings().qoVer && Preferences::GetInt(termsPreference).value_or(0) == 0;
    if (asksConsent) co_yield TermsOfService();
    // The save is loaded only after this wait, and the lines below rely on it through LiveSave.
    co_yield WaitUntil(IsLoaded);
    // When no save can be loaded, the game goes on with default data.
    if (!SaveData::Load()) GlobalData::Get().InitializeDefault();
    // After a fatal data error its notice stays up until the game ends.
    if (GlobalData::Get().NoSaveQuit) co_return;
    // The music has been playing since before the save was read, so the player's volume can be
    // applied only now.
    BGMPlayer::SetVolume(LiveSave().optionData.bgmVolume);

    OfferButtons();
    co_yield WaitForTap();
    co_yield CameraFade::FadeAndWait(true);
    SaveData::LoadFlow();
}

Routine TitleJob::ShowBundleProgress() {
    // The frame wait stands in the loop's step, so the display is updated before each pause. When
    // nothing is loading the body is skipped, and the manager's instance is not dereferenced.
    for (; AssetBundleManager::isLoading(); co_yield NextFrame) {
        const AssetBundleManager& bundles = *AssetBundleManager::instance();
        loadingRoot->SetActive(bundles.dispLoading);
        count->SetText(fmt::format("{}/{}", bundles.currentAssetBundles, bundles.maxAssetBundles));
        progress->SetValue(bundles.progress);
    }
    loadingRoot->SetActive(false);
}

Routine TitleJob::TermsOfService() {
    // The refusal message below is taken from the text table, which has to be loaded by then.
    co_yield WaitUntil(TextMaster::loadDone);
    for (;;) {
        // Without it the wait would end at once, and the question be asked again and again.
        CreatePrefab::CreateObject("TermsOfServiceWindow", node())->Require<TermsOfServiceJob>();
        co_yield TermsOfServiceJob::WaitClosed();
        if (TermsOfServiceJob::agreementType == TermsOfServiceJob::AgreementType::Agree) break;
        co_yield SystemMessageJob::TitleShowMessage(node(), TextMaster::GetText(mustAgreeText),
                                                    ButtonType::Ok);
    }
    // Reached only by agreeing. A player who quits at the question is asked again at the next
    // start.
    Preferences::SetInt(termsPreference, 1);
}

void TitleJob::OfferButtons() {
    NowConnecting::SetIsConnect(false);
    ready->SetActive(true);
    privacyPolicyButton->SetActive(Settings().qoVer);
    worldMapButton->SetActive(LiveSave().sugorokuData.isPlay);

    // The flags are tested at the moment of the tap, not when the button is set up. The action is
    // copied into the handler because this function has returned by then.
    const auto unlessWaiting = [this](Node* button, std::function<void()> action) {
        SetClick(button, [this, action] {
            if (!wait && !tap) action();
        });
    };
    unlessWaiting(tapScreen, [this] { tap = true; });
    unlessWaiting(startButton, [this] { tap = true; });
    unlessWaiting(changeLanguageButton2, [this] { StartRoutine(LanguageSetting()); });
    unlessWaiting(worldMapButton, [this] { StartRoutine(MsgWin()); });
    SetClick(privacyPolicyButton, [] { Define::OpenURL(Define::URLType::QOPrivacyPolicy); });
    SetClick(dataTransfar, [] { GameAds::Show(); });
}

Routine TitleJob::WaitForTap() {
    // While the quit question is open the loop stands still. A tap set by a button or by MsgWin is
    // noticed when the loop next tests it.
    for (; !tap; co_yield NextFrame) {
        // The language pop-up closes on the same key and the question follows it; a message box that is up
        // keeps the key to itself.
        if (Input::WasKeyReleased(Key::Escape) && !SystemMessageJob::instance())
            co_yield GameFlow::QuitConfirm(node());
    }
}

// `wait` stays set until the new texts are shown, so the player can't leave the title while the
// table is being exchanged.
Routine TitleJob::LanguageSetting() {
    wait = true;
    // Without it the wait would end at once, with the pop-up left open and the last choice taken again.
    Instantiate("Prefabs/Menu/PopUp_LanguageSetting", node())->Require<PopUpLanguageSetting>();
    co_yield PopUpLanguageSetting::WaitClosed();
    // Closing the pop-up without a choice leaves this false, and the static language may then
    // still hold an older choice.
    if (PopUpLanguageSetting::selectedLanguage) {
        Preferences::SetInt(GlobalSetting::languagePreference, ToInt(*PopUpLanguageSetting::language));
        Settings().SetLanguage();
        TextMaster::Load(Settings().language);
        // The labels must not be reloaded before the new table is in, or they could miss its
        // texts.
        co_yield WaitUntil(TextMaster::loadDone);
        for (LanguageText* text : ready->GetComponentsInChildren<LanguageText>()) text->Reload();
    }
    wait = false;
}

Routine TitleJob::MsgWin() {
    wait = true;
    co_yield SystemMessageJob::TitleShowMessage(node(), TextMaster::GetText(returnToMapText),
                                                ButtonType::YesNo);
    // Yes drops the quest and battle flags and stores that before `tap` lets Start go on to
    // LoadFlow, so the game is entered without the quest. No changes nothing and hands the buttons
    // back.
    if (SystemMessageJob::isYes) {
        Log::Info("マップに戻す処理");
        LiveSave().sugorokuData.isPlay = false;
        LiveSave().sugorokuData.isBattle = false;
        SaveData::Save(true);
        worldMapButton->SetActive(false);
        tap = true;
    }
    wait = false;
}

}  // namespace Ombrisel2
