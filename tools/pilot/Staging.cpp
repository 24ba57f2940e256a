/*
 * Brings the game from any state to a chosen one by replacing the live save and loading a scene on
 * top of it. Both ways of opening pass the title first if the data is not loaded yet, then reset
 * the save, and only then call the caller's Prepare, for which MakeRich is a ready choice.
 */
#include "pilot/Staging.h"

#include "core/effect/CameraFade.h"
#include "data/global/GlobalData.h"
#include "data/global/SceneName.h"
#include "shell/FlowSeams.h"

namespace Ombrisel2::Staging {
namespace {

constexpr int richChapter = 5;

}  // namespace

bool PassTerms(Pilot& pilot) {
    const auto shows = [](const char* control) { return Sight::Take().Find(control).has_value(); };
    // Either button ends this wait, as the terms may not be shown; each check takes a new Sight.
    pilot.Await("the title", [&] { return shows("agreeButton") || shows("startButton"); });
    if (shows("agreeButton")) pilot.Tap("agreeButton");
    return pilot.Await("the title's buttons", [&] { return shows("startButton"); });
}

void Open(Pilot& pilot, const Prepare& prepare) {
    if (!GlobalData::IsDoneLoad()) PassTerms(pilot);
    SaveData::SetLockSave(false);
    // An empty scene first, so that nothing still looks at the save that is replaced.
    Engine::Get().AddScene("Empty", [](Node*) {});
    Engine::Get().LoadScene("Empty");
    pilot.Step();
    GlobalData::Get().InitializeDefault();
    // Runs after the reset, which would undo it, and before the scene is chosen, so setting
    // isBattle here leads to the battle.
    if (prepare) prepare(LiveSave());
    Engine::Get().LoadScene(LiveSave().sugorokuData.isBattle ? SceneName::battle : SceneName::menu);
    pilot.Step(2);
}

void OpenEmptyMenu(Pilot& pilot, const Prepare& prepare) {
    if (!GlobalData::IsDoneLoad()) PassTerms(pilot);
    const FlowSeams wired = flowSeams;
    flowSeams.mapSelect = flowSeams.resumeQuest = [] { return Routine(); };
    Open(pilot, prepare);
    flowSeams = wired;
    CameraFade::Required().FixFade(false);
    pilot.Step();
}

void Run(Routine routine) {
    Engine::Get().SceneRoot()->AddChild()->AddComponent<Component>()->StartRoutine(std::move(routine));
}

void MakeRich(SaveData& save) {
    save.playerData.playedStartCutScene = true;
    save.playerData.SetUnlockChapter(richChapter);
    save.playerData.SetGold(12840);
    save.playerData.SetCrystal(36);
    for (int id = 1; id <= playableCharacters; ++id) save.characterDataList.Insert(id);
    for (const FigureMaster& figure : Masters().figureMaster) {
        if (figure.IsCharacterFigure()) continue;
        // Gives a spread of levels, from all down to one: figure 1 gets maxFigureLevel of them,
        // figure 2 one fewer, and after maxFigureLevel figures the count starts again.
        const int levels = Define::maxFigureLevel - (figure.ID - 1) % Define::maxFigureLevel;
        for (int level = 1; level <= levels; ++level) save.unlockFigureData.Insert(figure.ID, level);
    }
    for (const EquipMaster& piece : Masters().equipMaster) {
        // From none to three copies: piece 4 gets none, piece 7 three.
        for (int copies = piece.ID % 4; copies > 0; --copies) save.equipDataList.AddEquip(piece.ID);
    }
    for (const ItemMaster& item : Masters().itemMaster) save.itemDataList.AddItemCount(item.ID, 3);
    // Stops short of richChapter, so chapters 1 to 4 are cleared and 5 is open but unplayed.
    for (int chapter = 1; chapter < richChapter; ++chapter) {
        for (const int quest : Masters().chapterMaster.Get(chapter).QuestIds()) {
            save.questInfoList.SetClearCount(quest);
            save.questInfoList.AddCrownCount(1, quest);
            save.questDataList.GetData(quest, 1).clearCount = 1;
            save.playerData.AddCrown(1);
        }
    }
}

}  // namespace Ombrisel2::Staging
