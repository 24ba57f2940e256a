#pragma once

#include <optional>

#include "core/screen/GameBehaviour.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace Ombrisel2 {

/// A panel on which the leader puts a question to the player, to be answered with Yes or No.
class OfferPanel : public Screen {
public:
    void Bind(Binder& binder) override;
    Routine Start() override;

protected:
    void Ask(std::string question);
    /// Runs on Yes, with the guard held: it either calls `Accept` or `Refuse`.
    virtual void OnYes() { Accept(); }
    void Accept() { answer = true; }
    /// Tells why not, and waits for another answer.
    Routine Refuse(int textId);
    /// Writes the answer into the saved step, once the panel has closed.
    virtual void Conclude(bool yes) = 0;

private:
    Handle<Node> yesButton, noButton;
    Handle<Sprite> facePic;
    Handle<Label> text;
    std::optional<bool> answer;
};

}  // namespace Ombrisel2
