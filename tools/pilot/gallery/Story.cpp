/*
 * Photographs cut scenes, reward pop-ups and the notices of a new quest or chapter, all over one
 * empty menu with a rich save. ShowScene plays a scene up to a chosen moment and stops it;
 * ShowNotice shoots the open pop-up and taps it away. Both leave the menu clear for the next
 * picture, so their order is free as long as each one is finished.
 */
#include "core/dialog/PopupManager.h"
#include "data/global/GlobalData.h"
#include "pilot/Sight.h"
#include "pilot/Staging.h"
#include "pilot/gallery/Gallery.h"
#include "shell/cutscene/CutSceneJob.h"
#include "shell/popup/PopUpNewChapter.h"
#include "shell/popup/PopUpNewQuest.h"
#include "shell/popup/PopUpRewardGetJob.h"

namespace Ombrisel2 {
namespace {

/// Plays a scene, and takes a picture after so many taps.
void ShowScene(Gallery& gallery, const std::string& name, int scene, int taps) {
    Staging::Run(CutSceneJob::PlayCutScene(scene));
    // Time runs before each tap, so that a line can play out. Five taps make 5 x 240 frames, and
    // the picture waits 240 more.
    for (int i = 0; i < taps; ++i) {
        gallery.pilot.Step(240);
        gallery.pilot.TapAt({180, 20});
    }
    gallery.Shot(name, 240);
    // A scene that has already ended leaves no job to stop.
    if (CutSceneJob* job = CutSceneJob::instance()) job->Stop();
    gallery.pilot.Step(2);
}

void ShowNotice(Gallery& gallery, const std::string& name) {
    gallery.Shot(name, 70);
    gallery.pilot.Tap("okButton");
    gallery.pilot.Step(30);
}

const Gallery::Wing story("story", [](Gallery& gallery) {
    Staging::OpenEmptyMenu(gallery.pilot, Staging::MakeRich);
    ShowScene(gallery, "prologue", 99998, 0);
    ShowScene(gallery, "dialogue", 10010, 3);
    // The same scene as above is played again from its start, and tapped two steps further.
    ShowScene(gallery, "note", 10010, 5);
    ShowScene(gallery, "question", 10022, 1);
    ShowScene(gallery, "crowd", 16021, 2);

    const auto reward = [&](const std::string& name, PopUpRewardGetJob::Fill fill) {
        PopUpRewardGetJob::Show(std::move(fill));
        ShowNotice(gallery, name);
    };
    const int equipId = LiveSave().equipDataList.equipDataList.front().EquipId();
    reward("item", [](auto& popup) { popup.InitializeItem(Masters().itemMaster.GetAll().at(1)->ID); });
    // The piece is really added to the live save, and what AddEquip returns is shown with it. The
    // id is captured by copy.
    reward("equipment",
           [=](auto& popup) { popup.InitializeEquip(equipId, LiveSave().equipDataList.AddEquip(equipId)); });
    reward("figure", [](auto& popup) {
        popup.InitializeFigure(
            LiveSave().characterDataList.characterData.front().GetCharacterMaster()->defaultFigureId[0], 2);
    });
    reward("gold", [](auto& popup) { popup.InitializeGold(1200); });
    reward("crown", [](auto& popup) { popup.InitializeCrown(); });
    reward("companion", [](auto& popup) { popup.InitializeCharacter(2); });

    // The callback finds the pop-up through Required, so it can only fill one that has been made.
    PopupManager::Required().Show("PopUpNewQuest", [] { PopUpNewQuest::Required().Initialize(2); });
    ShowNotice(gallery, "new-quest");
    PopupManager::Required().Show("PopUpNewChapter", [] { PopUpNewChapter::Required().Initialize(1); });
    ShowNotice(gallery, "new-chapter");
});

}  // namespace
}  // namespace Ombrisel2
