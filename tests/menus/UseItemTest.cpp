/*
 * Checks what using an item does to the save and when it is allowed. Each test makes its own kinds
 * of item in itemMaster, uses them on the one hero through UseItem, and then looks at the hero,
 * the gold or the number left. Using is all or nothing: where an item cannot apply, the count held
 * stays as it was. The run flag and the party in saveData.sugorokuData affect the outcome, so
 * tests set them before the call.
 */
#include "menus/item/UseItem.h"
#include "support/TestData.h"

namespace Ombrisel2 {
namespace {

using Effect = ItemMaster::EffectType;
using Target = ItemMaster::TargetType;
using Timing = ItemMaster::UseTimingType;
using testing::ElementsAre;

class UseItemTest : public DataTest {
protected:
    UseItemTest() {
        StartNewGame();
        // Brings the total to 145 whatever a new hero starts with. An odd total shows how halves
        // are rounded, and an hp of 1 leaves room to heal.
        Hero().bonusHp += 145 - Hero().TotalHP();
        Hero().hp = 1;
    }

    // A target bound to one character is numbered one above the character's id, so character 1 is
    // target 2.
    static Target BoundTo(int characterId) { return static_cast<Target>(characterId + 1); }
    CharacterData& Hero() { return *saveData.characterDataList.GetCharacterData(1); }

    /// A new kind of item, of which five are held.
    ItemMaster& Give(Effect effect, int amount, Target target = Target::None) {
        // The ids run from 1 in the order the items are made, which the lists of ids in the tests
        // rely on. Callers hold on to the returned row while adding more, so the table must leave
        // its rows in place.
        ItemMaster& item = AddRow(itemMaster, itemMaster.Count() + 1);
        item.effect = effect;
        item.effectParam = amount;
        item.target = target;
        item.useTiming = ToInt(Timing::Normal);
        item.effectMulData.fill(100);
        saveData.itemDataList.AddItemCount(item.ID, 5);
        return item;
    }

    /// Gives the number left.
    int Use(const ItemMaster& item, int count, const UseItem::RankUpAction& onRankUp = {}) {
        // The hero is passed for each item, even one meant for the party or for another character.
        UseItem::Use(*saveData.itemDataList.GetItem(item.ID), count, &Hero(), onRankUp);
        return saveData.itemDataList.GetItemCount(item.ID);
    }

    static std::vector<int> Ids(const std::vector<ItemData*>& items) {
        std::vector<int> ids;
        for (const ItemData* item : items) ids.push_back(item->ItemId());
        return ids;
    }
};

TEST_F(UseItemTest, HealsTheLivingByTheirOwnShareAndRevivesTheFallen) {
    ItemMaster& potion = Give(Effect::HP, 30, Target::Character);
    potion.effectMulData[0] = 150;
    // 2 x 30 at 150 percent is 90, which comes on top of the 1 hit point left.
    EXPECT_EQ(Use(potion, 2), 3);
    EXPECT_EQ(Hero().hp, 91);

    saveData.sugorokuData.party = {1, 0, 0};
    const ItemMaster& picnic = Give(Effect::HP, 100, Target::All);
    Use(picnic, 1);
    // 91 + 100 stops at the total of 145.
    EXPECT_EQ(Hero().hp, 145);
    EXPECT_FALSE(UseItem::CanUse(potion.ID, Hero()));

    const ItemMaster& salts = Give(Effect::Revival, 50, Target::Character);
    EXPECT_FALSE(UseItem::CanUse(salts.ID, Hero()));
    Hero().hp = 0;
    Use(picnic, 1);
    EXPECT_EQ(Hero().hp, 0);
    EXPECT_FALSE(UseItem::CanUse(potion.ID, Hero()));
    EXPECT_TRUE(UseItem::CanUse(salts.ID, Hero()));
    Use(salts, 2);
    EXPECT_EQ(Hero().hp, 73) << "half of 145 rounded up, once";
}

TEST_F(UseItemTest, AShareIsTakenOfTheWholeAmount) {
    ItemMaster& potion = Give(Effect::HP, 10, Target::Character);
    potion.effectMulData[0] = 58;
    Use(potion, 5);
    EXPECT_EQ(Hero().hp, 1 + 29) << "0.58 x (5 x 10), where (0.58 x 5) x 10 gives 28.999998";
}

TEST_F(UseItemTest, ReportsSeveralRanksOnceAndAfterHealing) {
    saveData.sugorokuData.isPlay = true;
    std::vector<int> ranks;
    // Both items count as one gain of 20 experience, so the callback runs once, and by then the
    // hero must already be healed.
    Use(Give(Effect::Exp, 10, Target::Character), 2, [&](const RankUpResult& gains) {
        ranks.push_back(gains.rank);
        EXPECT_TRUE(Hero().IsMaxHP());
    });
    EXPECT_THAT(ranks, ElementsAre(3));
}

TEST_F(UseItemTest, MoreHitPointsFillThemOnlyOutsideARun) {
    const ItemMaster& pie = Give(Effect::MaxHP, 4, BoundTo(1));
    saveData.sugorokuData.isPlay = true;
    Use(pie, 2);
    EXPECT_EQ(Hero().hp, 1);
    saveData.sugorokuData.isPlay = false;
    Use(pie, 1);
    // 145 + 2 x 4 + 4 is 157. The two eaten during the run raised the total without healing.
    EXPECT_EQ(Hero().hp, 157);
}

TEST_F(UseItemTest, TakesNothingWhenItCannotApply) {
    const int gold = saveData.playerData.Gold();
    // Six are asked for and five are held, so none is taken, rather than the five there are.
    EXPECT_EQ(Use(Give(Effect::Gold, 10), 6), 5);
    EXPECT_EQ(saveData.playerData.Gold(), gold);
    // The item is bound to character 4 and so does not apply to character 1, whom Use passes.
    EXPECT_EQ(Use(Give(Effect::Rank, 1, BoundTo(4)), 1), 5);
    EXPECT_EQ(Use(Give(Effect::MaxCost, 1, Target::All), 1), 5);
}

TEST_F(UseItemTest, KnowsWhatCanBeUsedWhere) {
    Give(Effect::Gold, 1).sortOrder = 2;
    Give(Effect::HP, 1, Target::Character).useTiming = ToInt(Timing::Sugoroku);
    Give(Effect::None, 0).useTiming = ToInt(Timing::None);
    Give(Effect::Rank, 1, BoundTo(4));
    const ItemMaster& rod = Give(Effect::GetTreasure, 1);
    // Item 2 waits for a run, 3 has no timing, and 4 is bound to character 4.
    EXPECT_THAT(Ids(UseItem::GetCanUseItemList()), ElementsAre(1));
    EXPECT_EQ(UseItem::UseGetTreasure(), std::nullopt);

    Use(rod, 5);
    // The wider list also holds what cannot be used now. Item 1 comes last for its sortOrder of 2.
    EXPECT_THAT(Ids(UseItem::GetUseItemList()), ElementsAre(2, 3, 4, 1));
    EXPECT_TRUE(UseItem::HaveCanUseItem());
    saveData.itemDataList.AddItemCount(1, -5);
    EXPECT_FALSE(UseItem::HaveCanUseItem());

    saveData.sugorokuData.isPlay = true;
    // Item 1 passes though none is left: the question here is the state of play, not the count.
    EXPECT_TRUE(UseItem::CanUseState(1));
    EXPECT_TRUE(UseItem::CanUseState(2));
    EXPECT_FALSE(UseItem::CanUseState(3));
}

}  // namespace
}  // namespace Ombrisel2
