#pragma once

#include "core/dialog/PopupManager.h"
#include "data/save/CharacterData.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace Ombrisel2 {

/// Tells what a character gained with a new rank.
class PopUpRankUpJob : public Popup<PopUpRankUpJob> {
public:
    static constexpr char prefabKey[] = "PopupRankUp";

    /// Queues the pop-up, and answers whether it has had its turn and is closed.
    static std::function<bool()> Queue(RankUpResult gains);

    void Initialize(const RankUpResult& gains);

    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    Handle<Sprite> charaPic;
    Handle<Label> rank, hp, mp, cost;
    Handle<Node> okButton;
};

}  // namespace Ombrisel2
