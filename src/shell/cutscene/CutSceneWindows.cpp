/*
 * Runs a cut scene's dialogue windows and its question box as routines that yield frame by frame
 * until the player acts. `Serif` hands each page in turn to `ReadPage`, which waits through
 * `KeyWait` for a tap or for fast-forward. `windowDisp` ties `Serif` to `BeginClosing`: the
 * opening motion plays only for a closed window, and the closing one only for an open one. `Awake`
 * must run before them, since it records the resting place and the colours that later calls start
 * from.
 */
#include "shell/cutscene/CutSceneWindows.h"

#include "core/input/ClickAction.h"
#include "core/screen/TweenPlayer.h"
#include "data/global/Define.h"
#include "data/global/GlobalData.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/layout/Binder.h"

namespace Ombrisel2 {
namespace {

constexpr size_t linesPerPage = 3;

bool IsFastForwarding() {
    constexpr float leastTimeScale = 1.5f;
    return Time::Scale() >= leastTimeScale;
}

/// Waits for a tap, or for a moment of fast-forward.
Routine KeyWait() {
    // The timer moves only under fast-forward, so at normal speed nothing but a tap ends the wait.
    // The yield comes before the check, so that the release that ended one wait does not end the
    // next in the same frame.
    for (float timer = 0; timer < Define::cutSceneSkipTime;) {
        co_yield NextFrame;
        if (Input::WasReleased()) break;
        if (IsFastForwarding()) timer += Time::step;
    }
}

}  // namespace

std::vector<std::string> CutSceneTextWindow::GetString(std::string_view text) {
    const std::vector<std::string_view> lines = Split(text, '\n');
    // Rounds up: 6 lines give (6 - 1) / 3 + 1 = 2 pages, and 7 lines give 3.
    std::vector<std::string> pages((lines.size() - 1) / linesPerPage + 1);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string& page = pages[i / linesPerPage];
        if (!page.empty()) page += '\n';
        page += lines[i];
    }
    return pages;
}

Routine CutSceneTextWindow::Serif(int speakerId, std::vector<std::string> pages, float offset) {
    node()->SetActive(true);
    node()->position = defTextWinPos + Vec3(0, offset, 0);
    const CharacterMaster* speaker = speakerId > 0 ? Masters().characterMaster.Find(speakerId) : nullptr;
    name->SetText(speaker ? speaker->GetName() : "");
    facePic->SetImage(speaker ? speaker->spriteName : "");
    name->node()->Parent()->SetActive(speaker != nullptr);

    for (std::string& page : pages) {
        text->SetText(std::move(page));
        typewriter->Restart();
        if (!std::exchange(windowDisp, true)) {
            TweenPlayer::PlayReset(node(), TweenGroup::Open);
            while (TweenPlayer::isPlayActive(node(), TweenGroup::Open, false)) co_yield NextFrame;
        }
        co_yield ReadPage();
    }
}

void CutSceneTextWindow::BeginClosing() {
    if (std::exchange(windowDisp, false)) TweenPlayer::PlayReset(node(), TweenGroup::Close);
}

bool CutSceneTextWindow::IsClosing() const {
    return TweenPlayer::isPlayActive(node(), TweenGroup::Close, false);
}

void CutSceneTextWindow::SetSpeaking(bool speaks) {
    const Color tint = speaks ? Color{} : unactiveWindowColor;
    // Starts from the stored colour and not the present one, so repeated calls do not darken a
    // part further: 0.8 under a tint of 0.5 is 0.4 each time. Alpha is kept.
    for (const auto& [widget, own] : parts)
        widget->color = {own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a};
}

void CutSceneTextWindow::Bind(Binder& binder) {
    BIND_FIELDS(binder, name, text, facePic, windowCursor);
    binder.Bind(typewriter, "text");
    READ_FIELDS(binder, unactiveWindowColor);
}

void CutSceneTextWindow::Awake() {
    defTextWinPos = node()->position;
    for (Widget* widget : node()->GetComponentsInChildren<Widget>())
        parts.emplace_back(widget, widget->color);
    typewriter->onFinished = [this] { windowCursor->SetActive(true); };
}

Routine CutSceneTextWindow::ReadPage() {
    windowCursor->SetActive(typewriter->IsFinished());
    const bool skips = IsFastForwarding();
    if (!skips) co_yield KeyWait();
    // A tap during the typing completes the text, and the page then waits again; once all is
    // typed, the first tap turns the page. Fast-forward completes the text at once and waits a
    // single time.
    if (skips || !typewriter->IsFinished()) {
        typewriter->Finish();
        co_yield KeyWait();
    }
    windowCursor->SetActive(false);
}

void CutSceneSystemTextWindowSizeAdjuster::Bind(Binder& binder) {
    BIND_FIELDS(binder, label);
    binder.Read(margin, "margin", Bounds::length);
}

void CutSceneSystemTextWindowSizeAdjuster::Animate() {
    node()->size.y = static_cast<float>(margin + static_cast<int>(label->PrintedSize().y));
}

Routine CutSceneSelection::Ask(std::string question, std::vector<std::string> texts) {
    // An answer left from an earlier question would end the wait below at once.
    chosen.reset();
    message->SetText(std::move(question));
    for (int i = 0; i < SlotCount(); ++i) {
        // Spare slots are hidden and texts beyond the slots are dropped: with 4 slots and 2 texts,
        // slots 0 and 1 show.
        answer[i]->SetActive(i < std::ssize(texts));
        if (i >= std::ssize(texts)) continue;
        answer[i]->RequireInChildren<Label>().SetText(texts[i]);
        SetClick(answer[i], [this, i] { chosen = i; });
    }
    answers->Reposition();
    node()->SetActive(true);
    TweenPlayer::PlayReset(node(), TweenGroup::Open);
    while (!chosen) co_yield NextFrame;
    node()->SetActive(false);
}

void CutSceneSelection::Bind(Binder& binder) {
    BIND_FIELDS(binder, message, answers, answer);
}

}  // namespace Ombrisel2
