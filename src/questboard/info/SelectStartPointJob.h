#pragma once

#include <functional>
#include <vector>

#include "core/screen/GameBehaviour.h"
#include "data/master/SugorokuMaster.h"
#include "data/master/SugorokuPanelMaster.h"
#include "data/save/QuestInfo.h"
#include "engine/ui/Label.h"

namespace Ombrisel2 {

/// Lets the player begin a run at the start or, for gold, at a checkpoint that was passed before.
class SelectStartPointJob : public GameBehaviour<SelectStartPointJob> {
public:
    struct MovePoint {
        bool isStart = false;
        int x = 0;
        int y = 0;
        int gold = 0;

        bool operator==(const MovePoint&) const = default;
    };
    using PanelAt = std::function<const SugorokuPanelMaster*(int x, int y)>;
    using RowAt = std::function<const SugorokuMaster*(int x, int y)>;

    /// The start panels and then the passed checkpoints. Without lookups, the built board answers.
    static std::vector<MovePoint> GetCheckPoint(int level, int questId = QuestInfoList::currentQuest,
                                                PanelAt panelAt = {}, RowAt rowAt = {});

    void Bind(Binder& binder) override;
    Routine Start() override;
    void OnDestroy() override;

private:
    void Select(int index);
    Routine Pay(MovePoint point);

    Handle<Label> message, startExpense;
    Handle<Node> leftCursor, rightCursor, selectButton;
    Handle<Node> overview;

    std::vector<MovePoint> pointList;
    int selectIndex = 0;
    bool selected = false;
};

}  // namespace Ombrisel2
