#pragma once

#include "core/input/ActionList.h"
#include "core/screen/GameBehaviour.h"
#include "data/master/EventMaster.h"
#include "engine/ui/Label.h"
#include "shell/widget/Carousel.h"

namespace Ombrisel2 {

/// One numbered entry of the event viewer's strip.
class EventViewerIcon : public Component {
public:
    void Initialize(int entryNumber, bool isLocked);
    void Bind(Binder& binder) override;

private:
    Handle<Label> number;
    Handle<Node> locked;
};

/// Lists the story scenes of a quest, and closes with the one to replay.
class EventViewerJob : public GameBehaviour<EventViewerJob> {
public:
    static constexpr int noScene = -1;
    /// The scene to replay, or `noScene` after the back key. The next viewer opens on that scene.
    static inline RunStatic<int> playCutSceneID;

    void Initialize(int questID);

    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    void MakeList();
    void UpdateInfo();
    bool Finish(int cutSceneId);
    void Closed() override { back.Erase(); }

    Handle<Node> playButton;
    Handle<Label> questName, eventDescription;
    Handle<Carousel> strip;
    BackHandler back;
    std::vector<const EventMaster*> eventMasterList;
};

}  // namespace Ombrisel2
