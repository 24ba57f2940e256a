/*
 * Photographs the screens that open over a quest: shops, information windows, the versus screen
 * with its result, and quest details. The first three wings open a board with a prepared save,
 * while the details need only an empty menu. Open makes a screen and returns its component, the
 * caller initializes it, and ShotOf takes the picture and removes it so that the next can open in
 * its place. A wing's last screen may stay, since the tour starts afresh before the next wing.
 */
#include "core/screen/CreatePrefab.h"
#include "data/global/GlobalData.h"
#include "pilot/BoardStaging.h"
#include "pilot/gallery/Gallery.h"
#include "questboard/detail/QuestDetailJob.h"
#include "questboard/info/QuestInfoWindowJob.h"
#include "questboard/shop/BlacksmithMenuJob.h"
#include "questboard/shop/ShopMenuJob.h"
#include "questboard/shop/ShopPanelJob.h"
#include "questboard/versus/PopUpBattleResultJob.h"
#include "questboard/versus/VsScreenJob.h"

namespace Ombrisel2 {
namespace {

using CreatePrefab::CreateMenu;
using WindowType = QuestInfoWindowJob::WindowType;

constexpr int forestQuest = 103;
constexpr int fenQuest = 403;
constexpr int forestShop = 2;
constexpr int forestBoss = 250;
constexpr int shopOfferText = 301000;
constexpr int blacksmithOfferText = 301001;

template <class T>
T* Open(std::string_view key) {
    // The component has to sit on the prefab's root, as its children are not searched.
    return &CreateMenu(key)->Require<T>();
}

void HurtParty(SaveData& save) {
    for (CharacterData* member : save.sugorokuData.GetCharacterData()) member->SetHP(member->hp / 2);
    // This comes after the halving, so that one member is down and the others are merely hurt.
    save.sugorokuData.GetPartyCharacterData(2)->SetHP(0);
}

void PassCheckPoints(SaveData& save) {
    HurtParty(save);
    QuestData& kept = QuestDataList::GetCurrentData();
    for (const auto [x, y] : Staging::CellsWith(save.sugorokuData, PanelEffect::CheckPoint))
        kept.SetBit(x, y, QuestPanelInfo::PanelInfoBit::checkPoint);
    for (const auto [x, y] : Staging::CellsWith(save.sugorokuData, PanelEffect::None)) {
        // Only plain cells in the left half of the map are given a record here, so the map holds
        // cells with and without one.
        if (x < QuestMapMaster::MapWidth / 2) kept.GetOrCreatePanelInfo(x, y);
    }
}

/// Takes the picture of a screen, and removes it.
void ShotOf(Gallery& gallery, const std::string& name, const Component* screen) {
    gallery.Shot(name);
    Destroy(screen->node());
    // A frame passes before the next screen is made. Screens in a row can share one class and its
    // instance(), as the two offers below do.
    gallery.pilot.Step();
}

const Gallery::Wing shops("quest-shop", [](Gallery& gallery) {
    Staging::OpenBoardAt(gallery.pilot, forestQuest, PanelEffect::Start, HurtParty);
    Open<ShopPanelJob>("PanelDetail02")->Initialize(shopOfferText);
    // Initialize ends the line above, so the screen is fetched again through its instance().
    ShotOf(gallery, "offer", ShopPanelJob::instance());
    Open<ShopPanelJob>("PanelDetail15")->Initialize(blacksmithOfferText);
    ShotOf(gallery, "blacksmith-offer", ShopPanelJob::instance());
    // This offer needs no Initialize, so the opened component is passed on directly.
    ShotOf(gallery, "heal-offer", Open<OfferPanel>("PanelDetail04"));

    Open<ShopMenuJob>("ShopMenu")->Initialize(forestShop);
    gallery.pilot.Tap("increaseButton");
    ShotOf(gallery, "gold", ShopMenuJob::instance());
    Open<ShopMenuJob>("ExchangeItems")->Initialize(ShopMenuJob::crystalShopId);
    gallery.pilot.Tap("cell2");
    ShotOf(gallery, "crystals", ShopMenuJob::instance());
    Open<BlacksmithMenuJob>("BlacksmithMenu")->Initialize();
    gallery.Shot("blacksmith");
});

const Gallery::Wing windows("quest-window", [](Gallery& gallery) {
    Staging::OpenBoardAt(gallery.pilot, fenQuest, PanelEffect::Damage, PassCheckPoints);
    Open<QuestInfoWindowJob>("QuestInfoWindow")->Initialize(WindowType::QuestInfo);
    ShotOf(gallery, "info", QuestInfoWindowJob::instance());
    Open<QuestInfoWindowJob>("QuestInfoWindow_DamageHeal")->Initialize(WindowType::Damage);
    ShotOf(gallery, "damage", QuestInfoWindowJob::instance());
    ShotOf(gallery, "overview", Open<Screen>("QuestMap"));
    CreateMenu("SelectStartPoint");
    gallery.pilot.Tap("rightCursor");
    gallery.Shot("start-point");
});

const Gallery::Wing versus("quest-versus", [](Gallery& gallery) {
    Pilot& pilot = gallery.pilot;
    Staging::OpenBoardAt(pilot, forestQuest, PanelEffect::Enemy, [](SaveData& save) {
        QuestDataList::GetCurrentData().clearCount = 1;
        // The leader's whole troop carries the first piece of equipment in the save, so the save
        // must own at least one.
        for (TroopFigureData& entry : save.sugorokuData.GetLeaderCharacterData()->troopData.troopData)
            entry.equipId = save.equipDataList.equipDataList.front().EquipId();
    });
    // The enemy is set in the live save, once the board is open and before the versus screen is
    // made.
    Staging::SetEnemy(LiveSave(), forestBoss);
    Open<VsScreenJob>("VsScreen")->Initialize(false);
    gallery.Shot("before");
    pilot.Tap("troopInfoToggleButton");
    ShotOf(gallery, "figures", VsScreenJob::instance());

    // The spoils are written before the result pop-up runs, so that it has gold and items to show.
    BattleData& battle = LiveSave().battleData;
    battle.stealGold = 128;
    battle.gotItems = {1, 6, 1901};
    Staging::Run(PopUpBattleResultJob::ShowPopup());
    // How long the rank-up takes to appear is not fixed, so the pilot waits for its button instead
    // of counting frames.
    pilot.Await("the rank-up", [] { return Sight::Take().Find("okButton").has_value(); });
    gallery.Shot("rank-up", 25);
    // Goes back through whatever pop-ups come before the result. An error ends the loop too, or it
    // would run on for ever when the button never comes.
    while (!Sight::Take().Find("nextButton") && pilot.Errors().empty()) {
        pilot.Back();
        pilot.Step(10);
    }
    gallery.Shot("result");
});

const Gallery::Wing detail("quest-detail", [](Gallery& gallery) {
    struct Visit {
        const char* name;
        int chapterId, questId;
    };
    // One menu serves all the visits, because ShotOf removes each screen before the next opens.
    Staging::OpenEmptyMenu(gallery.pilot, Staging::MakeRich);
    // Each chapter matches its quest's hundreds plus one: 412 gives 4 + 1 = 5.
    for (const Visit visit : {Visit{"cleared", 1, 12},
                              {"figure", 2, 101},
                              {"ticket", 5, 412},
                              {"equipment", 5, 411},
                              {"gold", 2, 112}}) {
        Open<QuestDetailJob>("QuestDetail")->Initialize(visit.chapterId, visit.questId, true);
        ShotOf(gallery, visit.name, QuestDetailJob::instance());
    }
});

}  // namespace

}  // namespace Ombrisel2
