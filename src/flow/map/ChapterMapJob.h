#pragma once

#include <span>

#include "core/input/ActionList.h"
#include "core/screen/GameBehaviour.h"
#include "engine/ui/Label.h"
#include "shell/bar/NaviJob.h"

namespace Ombrisel2 {

/// The map of one chapter, with a button for each of its quests. It leaves the player's choice in the static
/// fields and stays open.
class ChapterMapJob : public GameBehaviour<ChapterMapJob> {
public:
    static constexpr int noQuest = -1;
    static inline RunStatic<int> selectQuest{noQuest};
    /// `isSelected` is set for a quest and for the back key alike.
    static inline RunStatic<bool> isSelected, isSubQuest, isCancel;

    void Initialize(int chapterId);
    /// Lets the player choose again.
    void Reset();
    void MapDisp(bool disp) { mapDispRoot->SetActive(disp); }

    void Bind(Binder& binder) override;

private:
    void AddButtons(std::span<const Handle<Node>> anchors, std::span<const int> questIds, bool areSubQuests);
    void Choose(int questId, bool isSub);
    bool Back();

    Handle<Label> chapterName;
    std::vector<Handle<Node>> questPoint, subQuestPoint;
    Handle<Node> mapDispRoot;
    Handle<NaviText> hint;
    BackHandler back;
};

}  // namespace Ombrisel2
