/*
 * Queues a reward pop-up and fills it when its turn comes. An initialiser switches on one reward
 * group and, except for equipment, one title group, and then fills the shared picture and text as
 * its kind requires. `DispTitleObject` replaces the title, so a caller who wants another one must
 * call it after the initialiser.
 */
#include "shell/popup/PopUpRewardGetJob.h"

#include <memory>

#include "data/global/GlobalData.h"

namespace Ombrisel2 {
namespace {

namespace Text {
constexpr int got = 977;
constexpr int enhanced = 978;
constexpr int joined = 981;
constexpr int alreadyMax = 984;
constexpr int figureLevel = 1046;
constexpr int gotGold = 1047;
}  // namespace Text

// Goes by position, so the groups must stand in the order of their enum: `Item` is 2 and leaves
// only the third group active.
void ShowOnly(const auto& groups, int shown) {
    int index = 0;
    for (const Handle<Node>& group : groups) group->SetActive(index++ == shown);
}

}  // namespace

void PopUpRewardGetJob::Show(Fill fill) {
    // Without a manager nothing is queued and `fill` is never called.
    if (PopupManager* popups = PopupManager::instance()) {
        popups->Show("PopUpGetReward", [fill = std::move(fill)] { fill(Required()); });
    }
}

Routine PopUpRewardGetJob::ShowAndWait(Fill fill) {
    // Keeps the wait going while the pop-up is still queued, when `IsPopup` alone could not tell
    // that it is yet to come. The wait also ends if the manager goes away.
    const auto isShown = std::make_shared<bool>(false);
    Show([isShown, fill](PopUpRewardGetJob& popup) {
        *isShown = true;
        fill(popup);
    });
    while (PopupManager::instance() && (!*isShown || PopupManager::instance()->IsPopup())) co_yield NextFrame;
}

void PopUpRewardGetJob::InitializeItem(int itemId) {
    const ItemMaster& item = Masters().itemMaster.Get(itemId);
    DispTitleObject(TitleType::QuestClear);
    DispObject(RewardType::Item);
    rewardPic->SetImage(item.iconSprite);
    rewardText->SetText(TextMaster::GetText(Text::got, item.GetNameText()));
}

void PopUpRewardGetJob::InitializeEquip(int equipId, bool isAlreadyMax) {
    const EquipMaster& equip = Masters().equipMaster.Get(equipId);
    // The level is read after the reward was granted, so it is already the new one. A piece that
    // is not owned counts as level 0.
    const EquipData* owned = equip.GetEquipData();
    const int enhance = owned ? owned->Enhance() : 0;
    DispObject(enhance > 0 ? RewardType::EquipEnhance : RewardType::Equip);
    rewardPic->SetImage(equip.iconSprite);
    rewardRarity->SetImage(equip.GetRaritySpriteName());
    // Level 0 is tested first, so a piece without enhancement is always announced as got, whatever
    // `isAlreadyMax` says.
    const int text = enhance == 0 ? Text::got : isAlreadyMax ? Text::alreadyMax : Text::enhanced;
    rewardText->SetText(TextMaster::GetText(text, equip.GetNameText()));
    // A piece raised to 3 reads "+2" to "+3". One that was already at its limit of 5 gained
    // nothing, and reads "+5" on both sides.
    enhanceFrom->SetText(fmt::format("{:+}", isAlreadyMax ? enhance : enhance - 1));
    enhanceTo->SetText(fmt::format("{:+}", enhance));
}

void PopUpRewardGetJob::InitializeGold(int gold) {
    DispTitleObject(TitleType::QuestClear);
    DispObject(RewardType::Gold);
    rewardText->SetText(TextMaster::GetText(Text::gotGold, gold));
}

void PopUpRewardGetJob::InitializeFigure(int figureId, int lv) {
    DispTitleObject(TitleType::QuestClear);
    DispObject(RewardType::Figure);
    figurePic->Show(figureId);
    figureLevel->SetText(fmt::format("Lv {}", lv));
    rewardText->SetText(
        TextMaster::GetText(Text::figureLevel, Masters().figureMaster.Get(figureId).GetName(), lv));
    // Shown from level 2 on, and hidden again for level 1.
    equipCategoryIncreased->SetActive(lv > 1);
}

void PopUpRewardGetJob::InitializeCrown() {
    DispTitleObject(TitleType::QuestClear);
    DispObject(RewardType::Crown);
}

void PopUpRewardGetJob::InitializeCharacter(int characterId) {
    const CharacterMaster& character = Masters().characterMaster.Get(characterId);
    DispTitleObject(TitleType::Character);
    DispObject(RewardType::Character);
    rewardPic->SetImage(character.spriteName);
    rewardText->SetText(TextMaster::GetText(Text::joined, character.GetName()));
}

void PopUpRewardGetJob::InitializeAchievement(const AchievementMaster& master,
                                              const AchievementDetailData& data, bool isAlreadyMax) {
    using Kind = AchievementMaster::RewardType;
    if (master.rewardType == Kind::Item) InitializeItem(master.rewardVal);
    if (master.rewardType == Kind::Equip) InitializeEquip(master.rewardVal, isAlreadyMax);
    if (master.rewardType == Kind::Figure) InitializeFigure(master.rewardVal, data.level);
    // Must follow the initialisers, since those for items and figures set the quest title. A
    // reward of another kind gets only this title and the achievement's name.
    DispTitleObject(TitleType::Achievement);
    achievementName->SetText(master.GetName());
}

void PopUpRewardGetJob::DispTitleObject(TitleType type) {
    ShowOnly(titleObject, ToInt(type));
}

void PopUpRewardGetJob::Bind(Binder& binder) {
    Notice::Bind(binder);
    BIND_FIELDS(binder, dispObject, titleObject, rewardPic, rewardRarity, rewardText, enhanceFrom, enhanceTo,
                figureLevel, achievementName, figurePic, equipCategoryIncreased);
}

void PopUpRewardGetJob::DispObject(RewardType type) {
    ShowOnly(dispObject, ToInt(type));
}

}  // namespace Ombrisel2
