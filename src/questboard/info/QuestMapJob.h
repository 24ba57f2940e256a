#pragma once

#include <map>

#include "core/screen/GameBehaviour.h"
#include "data/master/QuestMapMaster.h"
#include "data/save/QuestData.h"
#include "engine/ui/Label.h"

namespace Ombrisel2 {

/// The overview of the running quest's board: an icon for each panel, under the quest's name and its chests.
class QuestMapJob : public GameBehaviour<QuestMapJob> {
public:
    /// Brings a cell's icon to the middle; a cell without one changes nothing.
    void SetCenter(int x, int y);

    void Bind(Binder& binder) override;
    void Awake() override;

private:
    void ShowHeader(const QuestData& kept);
    void CreateMap(const QuestData& kept);
    /// The pattern of a cell's icon; null when it gets none.
    const Node* IconOf(MapCell cell, const QuestData& kept) const;
    Node* Place(const Node* pattern, MapCell cell);
    Vec2 PlaceOf(MapCell cell) const;

    Handle<Node> panelParent, panelCurrent, panelBoss, panelTreasure, panelTreasureNormal, panelBlocked,
        panelBlocked2, panelStartPoint, panelNormal, panelLabel;
    Handle<Label> questNameLabel, questLevelLabel, remainingChestLabel, chestCompeteLabel;
    Vec2 mapPlaceOffset{0};
    /// For the cells on which the piece has never stood at this level.
    float traveledPanelAlpha = 1;

    /// By cell index.
    std::map<int, Handle<Node>> icons;
};

}  // namespace Ombrisel2
