#pragma once

#include "data/master/QuestMapMaster.h"
#include "engine/scene/Node.h"

namespace Ombrisel2 {

/// Marks the cells around the piece: bright where it has ever stood at this quest level, dark where not.
class DispAlreadyMap : public Component {
public:
    void CreatePanel();
    void ClearPanel();

    void OnDisable() override { ClearPanel(); }
    void OnDestroy() override { ClearPanel(); }

private:
    void Mark(MapCell cell, std::string_view key);

    std::vector<Handle<Node>> map;
};

}  // namespace Ombrisel2
