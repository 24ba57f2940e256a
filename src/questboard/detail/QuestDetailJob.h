#pragma once

#include "core/input/ActionList.h"
#include "core/screen/GameBehaviour.h"
#include "data/master/ItemMaster.h"
#include "engine/base/RunStatic.h"
#include "questboard/detail/QuestDetailChildJob.h"
#include "shell/widget/Carousel.h"

namespace Ombrisel2 {

/// Shows a quest level by level, and lets the player start it, see its events or go back.
class QuestDetailJob : public GameBehaviour<QuestDetailJob> {
public:
    /// The screen has made its choice: to go back, to see the events, or else to play `questLevel`.
    static inline RunStatic<bool> isSelected, isCancel, isEvent;
    static inline RunStatic<int> questLevel;

    /// To be called in the frame in which the screen is made.
    void Initialize(int chapterId, int questId, bool canDispEvent);
    void Reset();

    void Bind(Binder& binder) override;
    Routine Start() override;
    void OnDestroy() override;

private:
    bool IsLocked(int level) const;
    bool NeedsTicket() const { return questMaster->questType != QuestMaster::QuestType::Main; }
    const ItemMaster& Ticket() const;
    int TicketsNeeded() const;

    void CreateLevelButton();
    void QuestDetail(int level);
    void ShowTicket();
    Routine SelectQuest();
    /// Takes the guard and makes the choice that `result` stands for.
    bool Choose(RunStatic<bool>& result);
    void Closed() override { back.Erase(); }

    Handle<Node> startButton, eventButton, requiredItem, ticketCost, lockedNote;
    Handle<Sprite> heldTicketPic, neededTicketPic;
    Handle<Label> ticketsHeld, ticketsNeeded;
    Handle<Carousel> levels;
    Handle<QuestDetailChildJob> pane;
    BackHandler back;

    const QuestMaster* questMaster = nullptr;
    /// The level at which the quest has to be cleared first.
    int firstLevel = 0;
};

}  // namespace Ombrisel2
