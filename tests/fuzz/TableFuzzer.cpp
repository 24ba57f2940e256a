// Reads its input as every kind of table, plain and scrambled. The built WebData folder makes a good corpus.
#include "data/save/WordForm.h"
#include "support/TestData.h"

using namespace Ombrisel2;

namespace {

void ReadAsTexts(std::string_view csv) {
    TextMaster::Convert(csv, Define::Language::English);
    for (const CSV::Row& row : CSV::Convert(csv)) TextMaster::GetText(std::atoi(row[0].c_str()), 1, "two");
}

void ReadAsBoard(TestData& data, std::string_view csv) {
    ParamLoader<QuestMapMaster> map;
    map.ConvertCSV(csv);
    data.questMapMasterList.Add(1, std::move(map));
    ParamLoader<SugorokuMaster> layout;
    layout.ConvertCSV(csv);
    data.sugorokuMasterList.Add(1, std::move(layout));

    QuestMapMaster::OfBoard(1).FindStart(1);
    QuestMapMaster::OfBoard(1).GetMapData(0, 0).LabelText();
    SugorokuMaster::GetTreasureListCount(1, 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view csv(reinterpret_cast<const char*>(bytes), size);
    TestData data;
    WordForm::D(WordForm::StrToIntArray(csv));
    data.ForEachTable([&](const char*, auto& table) { table.ConvertCSV(csv); });
    ReadAsTexts(csv);
    ReadAsBoard(data, csv);

    // The columns that end up as indexes or shifts.
    for (const FigureMaster& figure : data.figureMaster) TroopFigureData(figure.ID).AttributeCount();
    for (const EquipMaster& equip : data.equipMaster) {
        equip.GetElementBit();
        equip.GetHendouString(Define::maxEquipEnhance);
    }
    for (const ItemMaster& item : data.itemMaster) item.GetDescriptionText();
    return 0;
}
