#pragma once

#include "core/screen/GameBehaviour.h"
#include "engine/base/RunStatic.h"
#include "shell/bar/NaviJob.h"

namespace Ombrisel2 {

class ChapterMapButtonJob;

/// The world map, with a button for each open chapter. Before it takes taps it settles what the last quest
/// has earned: healing, new chapters, quests and companions, and their scenes.
class WorldMapJob : public GameBehaviour<WorldMapJob> {
public:
    static constexpr int noChapter = -1;
    /// The id of the chapter that was tapped.
    static inline RunStatic<int> selectIndex{noChapter};
    /// Set when a quest is entered from a menu, to end the map-select loop.
    static inline RunStatic<bool> exitWorldMap;

    bool enableButton() const { return settled; }
    /// Lets the player choose again.
    void Reset();
    void InitMap();
    /// Plays the opening scene, once to a save.
    static Routine ShowCutScene(int id);

    void Bind(Binder& binder) override;
    void Awake() override;
    Routine Start() override;

private:
    /// Null when the layout has no place for the chapter.
    ChapterMapButtonJob* AddButton(int chapterId);
    bool TakesTaps() const;

    /// By chapter id - 1.
    std::vector<Handle<Node>> mainChapterPoint;
    Handle<NaviText> hint;
    bool settled = false;
};

}  // namespace Ombrisel2
