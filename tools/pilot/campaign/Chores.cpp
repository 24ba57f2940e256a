/*
 * Works the menus by taps: each public routine walks a fixed series of screens, and Focus or
 * FocusCharacter brings the right carousel cell to the middle before a button acts on it. Cell
 * numbers come from lists built by the menus' own rules, so they hold only while a screen shows
 * its list in that same order. No routine returns a result: when a carousel never appears or a
 * dialog never ends, the remaining taps still go out.
 */
#include "pilot/campaign/Chores.h"

#include <algorithm>

#include "data/global/GlobalData.h"
#include "engine/scene/Engine.h"
#include "menus/equip/EquipRules.h"
#include "menus/item/UseItem.h"
#include "menus/party/CharacterSelectJob.h"
#include "menus/party/TroopRules.h"
#include "pilot/Sight.h"
#include "questboard/board/SugorokuMap.h"
#include "questboard/shop/ShopStock.h"
#include "shell/widget/Carousel.h"

namespace Ombrisel2 {
namespace {

/// Long enough for a screen to close and the next to open.
constexpr int settleFrames = 30;

// An id that is not in the list gives the list's size, one past the last cell: 3 for a list of
// three.
int IndexIn(const std::vector<int>& list, int id) {
    return static_cast<int>(std::ranges::find(list, id) - list.begin());
}

const Carousel* CarouselOf(const std::string& screen) {
    const Node* root = Engine::Get().SceneRoot()->Find(screen);
    return root ? root->GetComponentInChildren<Carousel>() : nullptr;
}

bool Offers(const std::string& control) {
    return Sight::Take().Find(control).has_value();
}

}  // namespace

void Chores::Rebuild(const CharacterData& character, const TroopData& wanted) {
    TroopData present = character.troopData;
    Tap("menuButton");
    Tap("edit");
    FocusCharacter(character.characterId);
    Tap("editButton");
    const std::vector<int> usable = TroopRules::UsableFigures(*character.GetCharacterMaster());
    // Worked out once, from a copy of the troop as it stood before the first tap, and used for
    // each cell number below.
    const std::vector<int> figures = TroopRules::Sorted(usable, FigureSortType::Troop, present);
    for (const int figureId : figures) {
        const TroopFigureData& has = present.InsertFigure(figureId);
        // A figure that the wanted troop lacks is compared with an entry of no units, so Recount
        // taps all of its units out.
        const TroopFigureData want =
            wanted.Find(figureId) ? *wanted.Find(figureId) : TroopFigureData(figureId);
        // A wanted weapon of 0 leaves the figure with what it holds; nothing is ever taken off.
        const bool rearms = want.equipId > 0 && want.equipId != has.equipId;
        if (has.figureCount == want.figureCount && !rearms) continue;
        Focus("TroopEdit", IndexIn(figures, figureId));
        Recount(has, want);
        if (rearms) Equip(want);
    }
    Tap("backAllButton");
}

void Chores::Use(Strategy::ItemUse use) {
    std::vector<int> held;
    for (const ItemData* item : UseItem::GetUseItemList()) held.push_back(item->ItemId());
    Tap("menuButton");
    Tap("items");
    Focus("ItemMenu", IndexIn(held, use.itemId));
    Tap("useButton");
    if (UseItem::IsCountSelect(use.itemId)) Tap("useButton");
    if (UseItem::IsSelectChara(use.itemId)) {
        FocusCharacter(use.characterId);
        Tap("useButton");
    }
    // Either control may be the one in reach once the item is used, so the way out is tapped only
    // if it is there.
    AgreeUntil({"backAllButton", "menuButton"});
    if (Offers("backAllButton")) Tap("backAllButton");
}

void Chores::BuyWithCrystals(int itemId) {
    Tap("menuButton");
    Tap("exchangeCrystal");
    Focus("ExchangeItems", IndexIn(ShopStock::OfCrystalShop(LiveSave().playerData.UnlockChapter()), itemId));
    Tap("buyButton");
    AgreeUntil({"buyButton"});
    Tap("backButton");
}

void Chores::StockUp() {
    constexpr int enough = 4;
    const int shopId = SugorokuMap::instance()->GetCurrentPanelMaster()->effectParam;
    const std::vector<int> stock = ShopStock::OfShop(Masters().shopMaster.Get(shopId));
    for (const int itemId : stock) {
        const ItemMaster& item = Masters().itemMaster.Get(itemId);
        const bool isTicket = item.effect == ItemMaster::EffectType::None && item.useTiming == 0;
        const int wanted = item.effect == ItemMaster::EffectType::HP ? enough : isTicket ? 1 : 0;
        // Gold is read again before each purchase, while the held count is kept here. With 1 held,
        // 4 wanted, 50 gold and a price of 20, it buys at 50 and at 30, and stops at 10.
        for (int held = LiveSave().itemDataList.GetItemCount(itemId);
             held < wanted && LiveSave().playerData.Gold() >= item.gold; ++held) {
            Focus("ShopMenu", IndexIn(stock, itemId));
            Tap("buyButton");
            AgreeUntil({"buyButton"});
        }
    }
    Tap("backButton");
}

void Chores::ChooseLevel(int level) {
    Focus("QuestDetail", level - 1);
    Tap("startButton");
}

void Chores::ChooseParty(const std::vector<int>& party) {
    pilot.Step(settleFrames);
    // When questButton is already in reach, the given party is ignored and nobody is chosen.
    for (const int member : Offers("questButton") ? std::vector<int>() : party) {
        FocusCharacter(member);
        Tap("selectButton");
    }
    Tap("questButton");
}

void Chores::Tap(const std::string& control) {
    pilot.Tap(control);
    pilot.Step(settleFrames);
}

void Chores::Focus(const std::string& screen, int index) {
    if (!pilot.Await("the carousel of " + screen, [&] { return CarouselOf(screen) != nullptr; })) return;
    // The distance is measured once, so a carousel that does not move cannot hold the loop. From
    // cell 1 to index 4 it taps cell2, cell3 and cell4.
    for (int steps = std::abs(index - CarouselOf(screen)->Index()); steps > 0; --steps) {
        const int now = CarouselOf(screen)->Index();
        if (!pilot.Tap(fmt::format("cell{}", now + (index > now ? 1 : -1)))) return;
        pilot.Step(settleFrames);
    }
}

void Chores::FocusCharacter(int characterId) {
    // Cells are tried from 0 upward until the selected id matches. An id that never matches ends
    // on the last cell, and a missing carousel means no taps.
    const int count = CarouselOf("CharaSelect") ? CarouselOf("CharaSelect")->Count() : 0;
    for (int i = 0; i < count && CharacterSelectJob::selectCharacterId != characterId; ++i)
        Focus("CharaSelect", i);
}

void Chores::Recount(const TroopFigureData& present, const TroopFigureData& wanted) {
    // Units leave before others join, or the figure's limit would be in the way.
    for (const int sign : {-1, 1}) {
        for (int row = 0; row < Define::maxFigureLevel; ++row) {
            const std::string button = fmt::format("inTroopFigureAmount{}{}", sign < 0 ? "Down" : "Up", row);
            // Going from 5 units to 3, the first pass gives 2 taps down; the second gives -2,
            // which taps nothing.
            const int taps = sign * (wanted.figureCount[row] - present.figureCount[row]);
            if (taps > 0 && !Offers(button)) Tap(fmt::format("levelRow{}", row));
            for (int i = 0; i < taps; ++i) pilot.Tap(button);
        }
    }
}

// The wanted weapon must not be 0, since its category picks the list; Rebuild checks that before
// it calls.
void Chores::Equip(const TroopFigureData& wanted) {
    const std::vector<int> owned = EquipRules::OwnedOfCategory(wanted.GetEquipMaster()->categoryID);
    Tap("figureDetailButton");
    Tap("equipSlot0");
    Focus("ChangeEquip", IndexIn(EquipRules::Sorted(owned, EquipSortType::Get), wanted.equipId));
    Tap("equipButton");
    Tap("backButton");
}

void Chores::AgreeUntil(const std::vector<std::string>& controls) {
    // Each round answers at most one dialog, yes before OK, and then waits: 60 rounds of 30 frames
    // make 1800 frames before it gives up.
    constexpr int mostRounds = 60;
    for (int round = 0; round < mostRounds; ++round, pilot.Step(settleFrames)) {
        const Sight sight = Sight::Take();
        if (std::ranges::any_of(controls,
                                [&](const std::string& name) { return sight.Find(name).has_value(); }))
            return;
        for (const char* name : {"yesButton", "okButton"}) {
            if (const std::optional<Control> control = sight.Find(name)) {
                pilot.TapAt(control->point);
                break;
            }
        }
    }
    Log::Error("Stalled waiting for {}", controls.front());
}

}  // namespace Ombrisel2
