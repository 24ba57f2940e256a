#pragma once

#include "core/screen/GameBehaviour.h"
#include "data/master/QuestMaster.h"
#include "questboard/board/SugorokuChara.h"
#include "questboard/board/SugorokuMap.h"

namespace Ombrisel2 {

/// The root of a quest's board. It loads the board's tables, and builds and owns the board and the piece.
class QuestMainJob : public GameBehaviour<QuestMainJob> {
public:
    /// Unless the run is resumed, this begins it in the save; a save written from here on can be resumed.
    void Initialize(int questId, bool resume);

    const QuestMaster& questMaster() const { return *quest; }
    /// Both are null until the tables have come.
    SugorokuMap* sugorokuMap() { return map ? &*map : nullptr; }
    SugorokuChara* sugorokuChara() { return chara ? &*chara : nullptr; }
    bool isCreated() const { return created; }

    Routine Start() override;

private:
    const QuestMaster* quest = nullptr;
    std::optional<SugorokuMap> map;
    std::optional<SugorokuChara> chara;
    bool created = false;
};

}  // namespace Ombrisel2
