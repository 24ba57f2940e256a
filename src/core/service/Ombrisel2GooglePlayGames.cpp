/*
 * Stores the game with a saved-game service and fetches it back, with dialogs around the exchange.
 * The save and load flows first have `LoginFlow` ask the player and sign in, then run `Transfer`,
 * which makes a request and waits for its answer. The request moves on through the service's
 * callbacks: the saved game is opened, then written or read as `saving` says, and `Answer` reports
 * the end. Only one request is under way at a time. The component may be destroyed during a wait,
 * so the flows look it up again afterwards.
 */
#include "core/service/Ombrisel2GooglePlayGames.h"

#include "core/dialog/NowConnecting.h"
#include "core/dialog/SystemMessageJob.h"
#include "core/effect/CameraFade.h"
#include "core/service/ServiceSettings.h"
#include "core/view/LanguageText.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace Ombrisel2 {
namespace {

constexpr char saveFile[] = "savedata.dat";
constexpr char saveDescription[] = "Ombrisel2 SaveData";
constexpr char menuScene[] = "Menu";

constexpr int textSignInFailed = 204;
constexpr int textLoaded = 205;
constexpr int textLoadFailed = 206;
constexpr int textSaved = 207;
constexpr int textSaveFailed = 208;
constexpr int textAskLoad = 209;
constexpr int textAskSave = 210;
constexpr int textTransferring = 211;
constexpr int textConnecting = 529;

// The status is the index, so the names must follow the order of the enum, and a status added
// there needs a name here.
const char* NameOf(SavedGameService::Status status) {
    constexpr const char* names[] = {"Success", "InternalError", "TimeoutError", "AuthenticationError",
                                     "BadInputError"};
    return names[static_cast<int>(status)];
}

Routine Tell(int textID) {
    return SystemMessageJob::ShowMessage(LookUpText(textID), SystemMessageJob::ButtonType::Ok);
}

// The label is put back at the end, because the indicator is shared and would otherwise go on
// speaking of a transfer. Without an indicator only the label is skipped.
void SetBusy(bool busy) {
    if (NowConnecting* indicator = NowConnecting::instance()) {
        indicator->SetLabel(LookUpText(busy ? textTransferring : textConnecting));
    }
    NowConnecting::SetIsConnect(busy);
}

/// The answer to a request. It is shared with the callback, which may outlive the flow that waits for it.
class PendingAnswer {
public:
    // Captures the shared state and not `this`, so an answer that comes after the waiting flow has
    // ended still has somewhere to go.
    std::function<void(bool)> Callback() const {
        return [answer = answer](bool ok) { *answer = ok; };
    }
    // `*answer` asks whether there is a value, not which, so a refusal ends the wait too. The loss
    // of the component also ends it, since callbacks made by `WhileAlive` do nothing from then on.
    Routine Wait() const {
        return WaitUntil([answer = answer] { return *answer || !Ombrisel2GooglePlayGames::instance(); });
    }
    // No answer counts as a failure.
    bool IsOk() const { return answer->value_or(false); }

private:
    std::shared_ptr<std::optional<bool>> answer = std::make_shared<std::optional<bool>>();
};

}  // namespace

// Wraps a member function for the service, which may call back after the component is destroyed;
// the handle then tests false and the call is dropped.
template <class... Args>
std::function<void(Args...)> Ombrisel2GooglePlayGames::WhileAlive(
    void (Ombrisel2GooglePlayGames::*member)(Args...)) {
    return [self = Handle(this), member](Args... args) {
        if (self) (self.get()->*member)(args...);
    };
}

Ombrisel2GooglePlayGames::Ombrisel2GooglePlayGames()
    : service(std::make_shared<FolderSavedGames>(Engine::Get().platform.dataFolder / "SavedGames")) {}

Routine Ombrisel2GooglePlayGames::Start() {
    service->Initialize();
    isInitialized = true;
    return {};
}

void Ombrisel2GooglePlayGames::Login(Callback loginResult) {
    if (isInitialized) service->SignIn(std::move(loginResult));
}

void Ombrisel2GooglePlayGames::ShowAchievements() {
    if (success()) service->ShowAchievements();
}

void Ombrisel2GooglePlayGames::ShowLeaderboard() {
    if (success()) service->ShowLeaderboard();
}

// Each way out calls `ret` once, so a caller can rely on its result when the flow ends.
Routine Ombrisel2GooglePlayGames::LoginFlow(Callback ret, bool isSave) {
    const Handle<Ombrisel2GooglePlayGames> games = instance();
    if (!games || !games->isInitialized) {
        Log::Info("Uninit GPGS");
        co_return ret(false);
    }
    co_yield SystemMessageJob::ShowMessage(LookUpText(isSave ? textAskSave : textAskLoad),
                                           SystemMessageJob::ButtonType::YesNo);
    // The component is tested again because it may have been destroyed while the question was
    // open.
    if (!SystemMessageJob::isYes || !games) co_return ret(false);

    if (!games->success()) {
        const PendingAnswer answer;
        games->Login(answer.Callback());
        co_yield answer.Wait();
    }
    // The callback's answer only ended the wait; whether the player is signed in is asked of the
    // service itself.
    const bool signedIn = games && games->service->IsSignedIn();
    if (!signedIn) co_yield Tell(textSignInFailed);
    ret(signedIn);
}

Routine Ombrisel2GooglePlayGames::SaveFlow() {
    Log::Info("Start GPGS Save");
    bool ok = false;
    // Capturing `ok` by reference works because this routine stays suspended, with its locals
    // alive, until the nested flow has ended.
    co_yield LoginFlow([&](bool signedIn) { ok = signedIn; }, true);
    Log::Info("GPGS Save {}", ok);
    if (!ok) co_return;
    co_yield Transfer(true, ok);
    co_yield Tell(ok ? textSaved : textSaveFailed);
}

Routine Ombrisel2GooglePlayGames::LoadFlow() {
    bool ok = false;
    co_yield LoginFlow([&](bool signedIn) { ok = signedIn; }, false);
    if (!ok) co_return;
    co_yield Transfer(false, ok);
    co_yield Tell(ok ? textLoaded : textLoadFailed);
    // A failed load stops after its message and leaves the current scene in place.
    if (!ok) co_return;
    co_yield CameraFade::FadeAndWait(true);
    Engine::Get().LoadScene(menuScene);
}

// `ok` comes in true from the sign-in and is overwritten with the outcome. If the request is
// refused, nothing is waited for and the empty answer reads as false.
Routine Ombrisel2GooglePlayGames::Transfer(bool isSave, bool& ok) {
    SetBusy(true);
    const PendingAnswer answer;
    if (instance() && instance()->Request(answer.Callback(), isSave)) co_yield answer.Wait();
    ok = answer.IsOk();
    SetBusy(false);
}

// A filled `resultCallback` marks a request under way. A refusal returns false and never calls
// `callback`; true means that the answer will come or, before initialization, has already come as
// false.
bool Ombrisel2GooglePlayGames::Request(Callback callback, bool isSave) {
    if (resultCallback) return false;
    resultCallback = std::move(callback);
    // Kept in a member because the callback for the opened game receives nothing but a status.
    saving = isSave;
    if (isInitialized) {
        service->Open(saveFile, WhileAlive(&Ombrisel2GooglePlayGames::OnSavedGameOpened));
    } else {
        Answer(false);
    }
    return true;
}

void Ombrisel2GooglePlayGames::OnSavedGameOpened(Status status) {
    if (status != Status::Success) {
        Log::Info("Cloudsave OnSavedGameOpened fail : {}", NameOf(status));
        Answer(false);
    } else if (saving) {
        // The bytes are taken now and not when the request was made, so what is written is the
        // save as it stands once the game is open.
        service->Commit(saveFile, saveAccess->toBytes(), saveDescription,
                        WhileAlive(&Ombrisel2GooglePlayGames::OnSavedGameWritten));
    } else {
        service->Read(saveFile, WhileAlive(&Ombrisel2GooglePlayGames::OnSavedGameRead));
    }
}

void Ombrisel2GooglePlayGames::OnSavedGameWritten(Status status) {
    Log::Info("Cloudsave writtern result : {}", NameOf(status));
    Answer(status == Status::Success);
}

// The tests run from left to right, so `adopt` is not called for a failed or empty read.
void Ombrisel2GooglePlayGames::OnSavedGameRead(Status status, const std::string& bytes) {
    Log::Info("Cloudsave read result : {}", NameOf(status));
    Answer(status == Status::Success && !bytes.empty() && saveAccess->adopt(bytes));
}

// The member is emptied before the call, so the callback may start another request at once, and a
// second answer finds nothing to call.
void Ombrisel2GooglePlayGames::Answer(bool ok) {
    if (const Callback callback = std::exchange(resultCallback, nullptr)) callback(ok);
}

}  // namespace Ombrisel2
