/*
 * Fills small master tables by hand, so that game logic can run on known numbers. The constructor
 * swaps in clean global state and the destructor puts the outer seams back; StartNewGame builds on
 * AddTexts, AddFigure and AddRow before it begins the game. DataTest adds a fixed seed and a check
 * for logged errors.
 */
#include "support/TestData.h"

#include "core/view/LanguageText.h"
#include "engine/base/Random.h"

namespace Ombrisel2 {

std::string Row(int columns, const std::map<int, std::string>& cells) {
    // Row(3, {{1, "5"}}) starts as 0, 0, 0 and becomes 0, 5, 0.
    CSV::Row row(columns, "0");
    for (const auto& [column, text] : cells) row.at(column) = text;
    return CSV::WriteRow(row);
}

TestData::TestData() {
    assert(&Get() == this);
    Log::EnableOutput(false);
    // The member initializer of outerSeams took its copy before this body runs, so clearing them
    // here loses nothing.
    dataSeams = {};
    textLookup = TextMaster::LookUp;
    globalSetting.hashKey = "key-of-the-testers";
    saveData = {};
    isDoneLoad = true;
}

TestData::~TestData() {
    dataSeams = outerSeams;
}

FigureMaster& TestData::AddFigure(int id, std::initializer_list<FigureMaster::Element> elements) {
    using enum FigureMaster::Param;
    FigureMaster& figure = AddRow(figureMaster, id);
    // AddRow may give back a row that exists already, so elements from an earlier call are cleared
    // before the new ones are copied in.
    figure.element = {};
    std::ranges::copy(elements, figure.element.begin());
    figure.parameter[HP] = 2;
    figure.parameter[MP] = 1;
    figure.parameter[Cost] = 3;
    figure.parameter[HitRate] = 100;
    figure.parameter[LimitCount] = 9;
    return figure;
}

void TestData::AddTexts(const std::map<int, std::string>& more) {
    for (const auto& [id, text] : more) texts[id] = text;
    std::string csv;
    // The table is converted from all the texts gathered so far, not just the new ones, so several
    // calls add up.
    for (const auto& [id, text] : texts) csv += CSV::WriteRow(std::array{std::to_string(id), text});
    TextMaster::Convert(csv, Define::Language::Japanese);
}

void TestData::StartNewGame() {
    constexpr int heroName = 100;
    AddTexts({{heroName, "Hero"}, {969, "Main"}, {970, "Troop {0}"}});

    AddFigure(1, {{FigureElement::Attacker, 2}});
    AddFigure(2, {{FigureElement::Healer, 1}});
    FigureMaster& heroFigure = AddFigure(101, {{FigureElement::Attacker, 3}});
    heroFigure.nameId = heroName;
    // Replaces the 9 that AddFigure has set.
    heroFigure.parameter[FigureMaster::Param::LimitCount] = 0;

    CharacterMaster& hero = AddRow(characterMaster, 1);
    hero.nameId = heroName;
    hero.figureId = 101;
    hero.defaultRank = 1;
    hero.charaGauge = 100;
    hero.defaultFigureId = {101, 1, 2};

    for (int rank = 2; rank <= 20; ++rank) AddRow(rankupMaster, rank).nextExp = 10;
    for (int chapter = 0; chapter <= Define::maxChapter; ++chapter)
        AddRow(chapterMaster, chapter).maxRank = 5;
    QuestMaster& quest = AddRow(questMaster, 1);
    quest.sugorokuMapId = 1;
    quest.enemyRank.fill(1);

    for (int y = 0; y < 8; ++y) {
        // Row ids run from 1 to 8 for y from 0 to 7, and all eight rows belong to stage 1.
        StageShapeMaster& row = AddRow(stageShapeMaster, y + 1);
        row.stageId = 1;
        row.stageShape.fill(StageShapeMaster::plainPanel);
        row.stageComboRate = 100;
    }
    EnemyMaster& enemy = AddRow(enemyMaster, 1);
    enemy.charaId = 1;
    enemy.troopFigure = {1};
    enemy.expMul = 100;
    enemy.stageShape = 1;

    // Runs last, when all the rows above are in place.
    InitializeDefault();
}

DataTest::DataTest() {
    Random::InitState(1);
}

void DataTest::TearDown() {
    // Errors that the test took itself are gone from the list by now, so only unexpected ones fail
    // it.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace Ombrisel2
