/*
 * Waits for an answer, closes the panel and only then passes the answer to Conclude. No sets it at
 * once, while Yes goes through OnYes, which may refuse instead.
 */
#include "questboard/shop/OfferPanel.h"

#include "core/input/ClickAction.h"
#include "data/global/GlobalData.h"
#include "engine/layout/Binder.h"
#include "questboard/ScreenTexts.h"
#include "questboard/board/SugorokuSystem.h"

namespace Ombrisel2 {

void OfferPanel::Bind(Binder& binder) {
    BIND_FIELDS(binder, yesButton, noButton, facePic, text);
}

Routine OfferPanel::Start() {
    SetClick(yesButton, [this] {
        if (IsOwner()) OnYes();
    });
    SetClick(noButton, [this] {
        if (IsOwner()) answer = false;
    });
    co_yield WaitUntil([this] { return answer.has_value(); });
    co_yield Close();
    Conclude(*answer);
}

void OfferPanel::Ask(std::string question) {
    text->SetText(std::move(question));
    if (const CharacterData* leader = SugorokuSystem::Run().GetLeaderCharacterData())
        facePic->SetImage(leader->GetCharacterMaster()->spriteName);
}

Routine OfferPanel::Refuse(int textId) {
    co_yield Tell(textId);
    // The answer is still unset, so Start keeps waiting and both buttons work again.
    haveOwner = false;
}

}  // namespace Ombrisel2
