/*
 * Photographs the character selection and the troop editor. PrepareTroop fills the first
 * character's troop, OpenStage opens an empty menu on that save, and OpenSelection adds the
 * selection screen for a given purpose. The editor's pictures form one long walk through a single
 * sequence, where a tap relies on the screen that the taps before it left open.
 */
#include "core/screen/CreatePrefab.h"
#include "data/global/GlobalData.h"
#include "flow/TroopFlow.h"
#include "pilot/Staging.h"
#include "pilot/gallery/Gallery.h"
#include "shell/bar/NaviJob.h"

namespace Ombrisel2 {

namespace {

using SelectType = CharacterSelectJob::SelectType;

constexpr int potion = 1;
constexpr int footman = 1;
constexpr int firstQuest = 1;
/// The footman's third slot, which has to be bought.
constexpr int armourSlot = 2;

/// The first character's troop has many kinds of figure, each with a piece for its first slot.
void PrepareTroop(SaveData& save) {
    constexpr int kinds = 14;
    // This has to come first, since the loop below picks from the equipment in the save.
    Staging::MakeRich(save);
    TroopData& troop = save.characterDataList.GetCharacterData(1)->troopData;
    for (int figureId = 1; figureId <= kinds; ++figureId) {
        TroopFigureData& figure = troop.FindTroopFigureData(figureId);
        // Only a figure that the troop lacks is added; counts that it already has are left alone.
        if (figure.FigureCountAll() == 0) figure.AddFigureCount(1, 1);
        for (const EquipData& piece : save.equipDataList.equipDataList) {
            // The first piece of the figure's own category is taken. Where none fits, the figure
            // keeps what it had.
            if (piece.GetEquipMaster()->categoryID != figure.GetFigureMaster()->equipCategory[0]) continue;
            figure.equipId = piece.EquipId();
            break;
        }
    }
    // Slots count from 0, so index 2 is the third, the one tapped as "equipSlot2" below.
    save.unlockFigureData.GetUnlockFigureLevelData(footman)->SetEquipRarity(armourSlot, 1);
}

/// Every road to these screens hides the menu's button.
void OpenStage(Pilot& pilot) {
    Staging::OpenEmptyMenu(pilot, PrepareTroop);
    NaviJob::Required().SetMenuDisp(false);
}

void OpenSelection(Pilot& pilot, SelectType type, int itemId) {
    OpenStage(pilot);
    CreatePrefab::CreateMenu("CharaSelect")
        ->RequireInChildren<CharacterSelectJob>()
        .Initialize(type, itemId, 0);
}

const Gallery::Wing troop("troop", [](Gallery& gallery) {
    Pilot& pilot = gallery.pilot;
    OpenSelection(pilot, SelectType::ItemUse, potion);
    gallery.Shot("item-target");
    OpenSelection(pilot, SelectType::Party, 0);
    CharacterSelectJob::Required().SetQuest(firstQuest, 2);
    pilot.Tap("cell1");
    // The button is not certain to be there after the tap on the cell, so it is looked for first.
    if (Sight::Take().Find("selectButton")) pilot.Tap("selectButton");
    gallery.Shot("party");

    OpenStage(pilot);
    Staging::Run(GameFlow::TroopEditSequence(SelectType::RootEdit, GameFlow::anyCharacter, 0));
    pilot.Tap("troopChangeButtonRight");
    gallery.Shot("reserve");
    // Undoes the step to the right, so that the editor opens for the troop shown first.
    pilot.Tap("troopChangeButtonLeft");
    pilot.Tap("editButton");
    gallery.Shot("editor");
    pilot.Tap("backAllButton");
    gallery.Shot("refusal");
    // The message has to be closed before the editor can be tapped again.
    pilot.Tap("okButton");
    pilot.Tap("figureDetailButton");
    gallery.Shot("figure");
    pilot.Tap("equipSlot2");
    gallery.Shot("equip");
    pilot.Tap("getButton");
    gallery.Shot("buy-cap");
    // The purchase is declined, and the way back starts from the equipment page.
    pilot.Tap("noButton");
    pilot.Tap("backButton");
    pilot.Step(30);
    // A second step back, after a pause for the first, leads out to where another character can be
    // chosen.
    pilot.Tap("backButton");
    pilot.Tap("cell2");
    pilot.Step(45);
    pilot.Tap("figureDetailButton");
    gallery.Shot("caster");
});

}  // namespace

}  // namespace Ombrisel2
