/*
 * Photographs the quest board: the first quest of each theme, then the compass, a signpost and the
 * quest transitions. Enter does the shared work: it loads the quest's board, writes a save with a
 * run under way on a cell that FindCell picks, and steps the game until pop-ups have stopped
 * coming. The wing then only has to press, shoot and clear up.
 */
#include "core/dialog/PopupManager.h"
#include "core/screen/CreatePrefab.h"
#include "pilot/BoardStaging.h"
#include "pilot/Sight.h"
#include "pilot/gallery/Gallery.h"
#include "questboard/board/SugorokuSystem.h"

namespace Ombrisel2 {
namespace {

/// The first main quest of each chapter.
constexpr std::array themeQuests{1, 101, 201, 301, 401, 501, 601, 701, 801};
constexpr int sealedQuest = 302;
constexpr int fadeFrames = 100;

/// The first cell of the run's board whose likeliest panel has that effect, or else the start.
MapCell FindCell(const SugorokuData& run, PanelEffect effect) {
    const std::vector<MapCell> cells = Staging::CellsWith(run, effect);
    if (!cells.empty()) return cells.front();
    return QuestMapMaster::OfBoard(Masters().questMaster.Get(run.questId).sugorokuMapId).FindStart(0).value();
}

/// Resumes a run on such a cell.
void Enter(Pilot& pilot, int questId, PanelEffect effect, SugorokuData::SugorokuEventType next) {
    Staging::LoadBoard(pilot, questId);

    Staging::Open(pilot, [=](SaveData& save) {
        Staging::MakeRich(save);
        // Quest ids run in hundreds by chapter: quest 1 gives 0 + 1 = 1, and quest 302 gives 3 + 1
        // = 4.
        const int chapter = questId / 100 + 1;
        save.sugorokuData = {.sugorokuEvent = next,
                             .isPlay = true,
                             .questId = questId,
                             .chapterId = chapter,
                             .questLevel = chapter,
                             .party = {1, 2, 3}};
        save.questInfoList.SetClearCount(questId);
        // The run has to be in the save by now, since FindCell reads its quest id. The next line
        // marks the cell that is set here.
        SugorokuSystem::SetPlayerCell(FindCell(save.sugorokuData, effect));
        SugorokuSystem::SetKeptBit(SugorokuSystem::PlayerCell(), PanelBit::End);
    });
    // What a rich save has achieved is announced first.
    for (int frame = 0; frame < fadeFrames; ++frame) {
        pilot.Step();
        if (PopupManager::Required().IsPopup()) {
            pilot.Back();
            // The count begins again, so the loop ends only after an unbroken stretch of frames
            // without a pop-up.
            frame = 0;
        }
    }
}

const Gallery::Wing board("board", [](Gallery& gallery) {
    using enum SugorokuData::SugorokuEventType;
    Pilot& pilot = gallery.pilot;
    for (const int questId : themeQuests) {
        Enter(pilot, questId, PanelEffect::None, Move);
        // One frame is enough, as Enter has already waited out the fade.
        gallery.Shot(fmt::format("quest{}", questId), 1);
    }

    Enter(pilot, sealedQuest, PanelEffect::Seal, Move);
    // The press is held while the picture is taken, and let go after it.
    if (const auto compass = Sight::Take().Find("advanceDirectionDisplay")) pilot.Press(compass->point);
    gallery.Shot("compass");
    pilot.Release();

    Enter(pilot, themeQuests[0], PanelEffect::Info, Event);
    gallery.Shot("signpost");

    Enter(pilot, themeQuests[0], PanelEffect::Start, Move);
    for (const std::string name : {"Intro", "Start", "Clear", "Failed"}) {
        Node* transition = CreatePrefab::CreateTransition("Transition_Quest" + name);
        gallery.Shot(name);
        // Removed at once, so that the next picture does not show two transitions.
        Destroy(transition);
    }
});

}  // namespace
}  // namespace Ombrisel2
