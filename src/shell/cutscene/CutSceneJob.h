#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/screen/GameBehaviour.h"
#include "shell/cutscene/CutSceneRow.h"

namespace Ombrisel2 {

class CutSceneSelection;
class CutSceneStage;
class CutSceneTextWindow;

/// Plays a script of the story, a row to a frame at most, and closes at its end.
class CutSceneJob : public GameBehaviour<CutSceneJob> {
public:
    using CommandType = CutSceneCommand;
    using Script = std::vector<const CutSceneMaster*>;

    /// Both play a whole script and wait for its window to go.
    static Routine PlayCutScene(int id);
    static Routine PlayInBattle(int id);
    static Script GetCutSceneMaster(int mainId);

    /// For a window made in this frame. It starts at the section `subId` if there is one, or else at that
    /// row. A demo changes no flag and gives no gold, crystals or items.
    void Initialize(int id, bool demo, int subId, int startIndex);
    /// Ends the scene at once.
    void Stop();

    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    enum Window { Upper, Lower, Centre, WindowCount };

    static Routine Play(Node* window, int id);
    void Closed() override;
    /// Gives back the music, the bars and a steady screen.
    void Restore();
    void MenuDisp(bool on);

    Routine Run(CutSceneRow row);
    /// For the commands that wait for nothing.
    void RunAtOnce(CutSceneRow row);
    bool Holds(CutSceneRow test) const;
    bool JumpTo(int subId);
    void Jump(CutSceneRow row, int subId);
    void SwitchTo(int id);
    /// For a row, which is skipped if there is no such script.
    bool Switch(CutSceneRow row, int id);
    bool GivesRewards() const;

    Routine Serif(CutSceneRow row, Window window);
    Routine CloseWindows(int selector);
    Routine Select(CutSceneRow row);
    void AppearEnemy(CutSceneRow row);

    std::array<Handle<CutSceneTextWindow>, WindowCount> textWindow;
    Handle<CutSceneSelection> selection;
    Handle<CutSceneStage> stage;

    int mainId = 0;
    Script playCutSceneData;
    /// The next row to run.
    int playCutSceneDataIndex = 0;
    bool loop = true;
    bool demoPlay = false;
    /// The music to go back to, if any.
    std::string prevBGM;
    bool saveFF = true;
    bool hidesMenu = false;
    Handle<RunningRoutine> menuHide;
};

}  // namespace Ombrisel2
