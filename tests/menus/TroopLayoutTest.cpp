/*
 * Lays out the party screens with the longest lists that the tables allow: character selection,
 * troop editor, equipment choice and figure detail. OwnEverything prepares the save before the
 * menu opens, and character 1 is the one whose troop is shown throughout. Each screen is created
 * directly and its job initialized before its cells are visited, because the labels depend on what
 * the job was given.
 */
#include "core/screen/CreatePrefab.h"
#include "menus/equip/ChangeEquipJob.h"
#include "menus/party/CharacterSelectJob.h"
#include "menus/party/FigureDetailJob.h"
#include "menus/party/TroopEditJob.h"
#include "support/GameTest.h"

namespace Ombrisel2 {

namespace {

/// A label that overflows logs an error, which fails the test.
class TroopLayoutTest : public GameTest, public testing::WithParamInterface<SystemLanguage> {
protected:
    TroopLayoutTest() : GameTest({.language = GetParam()}) {}

    static void LayOut(const Node* screen) {
        for (Label* label : screen->GetComponentsInChildren<Label>()) label->Layout();
    }

    // Each cell is both scrolled to and focused, so the labels of the cell and those that follow
    // the focus are laid out together. The carousel is looked up after the first frame.
    void LayOutEveryCell(Node* screen) {
        pilot.Step();
        Carousel* carousel = screen->GetComponentInChildren<Carousel>();
        for (int i = 0; i < carousel->Count(); ++i) {
            carousel->JumpTo(i);
            carousel->onFocus(i);
            LayOut(screen);
        }
        Destroy(screen);
        pilot.Step();
    }
};

void OwnEverything(SaveData& save) {
    Staging::MakeRich(save);
    for (const EquipMaster& piece : Masters().equipMaster) {
        for (int copy = 0; copy <= Define::maxEquipEnhance; ++copy) save.equipDataList.AddEquip(piece.ID);
    }
    CharacterData& veteran = *save.characterDataList.GetCharacterData(1);
    // Gives all four values three digits, which take more room than those of a new character.
    veteran.hp = veteran.bonusHp = veteran.bonusMp = veteran.cost = 300;
    for (const FigureMaster& figure : Masters().figureMaster) {
        // Figures that stand for characters are left out of both the unlocked list and the troop.
        if (figure.IsCharacterFigure()) continue;
        save.unlockFigureData.Insert(figure.ID, Define::maxFigureLevel);
        veteran.troopData.FindTroopFigureData(figure.ID).AddFigureCount(Define::maxFigureLevel, 1);
    }
}

TEST_P(TroopLayoutTest, EveryCharacterFigureAndPieceFits) {
    Staging::OpenEmptyMenu(pilot, OwnEverything);
    const CharacterData& veteran = *LiveSave().characterDataList.GetCharacterData(1);

    Node* selection = CreatePrefab::CreateMenu("CharaSelect");
    CharacterSelectJob::instance()->Initialize(CharacterSelectJob::SelectType::Party, 0, 0);
    LayOutEveryCell(selection);

    Node* editor = CreatePrefab::CreateMenu("TroopEdit");
    // The editor gets its own copy of the troop, so the veteran's live data stays as it is for the
    // screens that follow.
    TroopEditJob::instance()->Initialize(veteran, std::make_shared<TroopData>(veteran.troopData), true, 0);
    LayOutEveryCell(editor);

    for (int category = 1; category <= EquipMaster::MaxCategoryID; ++category) {
        Node* choice = CreatePrefab::CreateMenu("ChangeEquip");
        // The callback does nothing, since no piece is ever chosen here and only the texts matter.
        ChangeEquipJob::instance()->Initialize(0, category, 4, 1, 2, [](int) {});
        LayOutEveryCell(choice);
    }

    const Node* detail = CreatePrefab::CreateMenu("FigureDetail");
    // One detail screen is reused: each call initializes it with another figure and lays it out
    // again.
    const auto layOutDetail = [&](int figureId, int equipId) {
        const auto figure = std::make_shared<TroopFigureData>(figureId, equipId);
        FigureDetailJob::instance()->Initialize(*veteran.GetCharacterMaster(), figure,
                                                Define::maxFigureLevel);
        LayOut(detail);
    };
    for (const int figureId : TroopRules::UsableFigures(*veteran.GetCharacterMaster()))
        layOutDetail(figureId, 0);
    // Figures and pieces are gone through one after the other, not in every combination, so 20
    // figures and 100 pieces would take 120 layouts instead of 2000.
    for (const EquipMaster& piece : Masters().equipMaster) layOutDetail(1, piece.ID);
}

INSTANTIATE_TEST_SUITE_P(Languages, TroopLayoutTest,
                         testing::Values(SystemLanguage::Japanese, SystemLanguage::Other,
                                         SystemLanguage::ChineseSimplified,
                                         SystemLanguage::ChineseTraditional));

}  // namespace

}  // namespace Ombrisel2
