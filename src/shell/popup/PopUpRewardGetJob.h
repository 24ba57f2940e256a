#pragma once

#include <functional>

#include "core/util/EnumArray.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/popup/Notice.h"
#include "shell/widget/FigurePicture.h"

namespace Ombrisel2 {

struct AchievementDetailData;
struct AchievementMaster;

/// Shows one reward under one title. A caller runs one initialiser, and may then choose another title.
class PopUpRewardGetJob : public Notice<PopUpRewardGetJob> {
public:
    enum class RewardType { Equip, EquipEnhance, Item, Figure, Gold, Exp, Crown, Character, Max };
    enum class TitleType {
        Achievement,
        EquipAchievement,
        QuestClear,
        TreasureChest,
        BurriedTreasure,
        Character,
        ChestComplete,
        ItemGet,
        Max
    };
    using Fill = std::function<void(PopUpRewardGetJob&)>;

    /// Queues one, which `fill` initialises when its turn comes.
    static void Show(Fill fill);
    /// The same, and waits until it has been shown and no pop-up is open.
    static Routine ShowAndWait(Fill fill);

    void InitializeItem(int itemId);
    /// For a piece that is owned by now. It leaves the title alone.
    void InitializeEquip(int equipId, bool isAlreadyMax);
    void InitializeGold(int gold);
    void InitializeFigure(int figureId, int lv);
    void InitializeCrown();
    void InitializeCharacter(int characterId);
    void InitializeAchievement(const AchievementMaster& master, const AchievementDetailData& data,
                               bool isAlreadyMax);
    void DispTitleObject(TitleType type);

    void Bind(Binder& binder) override;

private:
    void DispObject(RewardType type);

    /// The rewards share one picture and one text; a group holds what its kind adds to them.
    EnumArray<RewardType, Handle<Node>> dispObject;
    EnumArray<TitleType, Handle<Node>> titleObject;
    Handle<Sprite> rewardPic, rewardRarity;
    Handle<Label> rewardText, enhanceFrom, enhanceTo, figureLevel, achievementName;
    Handle<FigurePicture> figurePic;
    Handle<Node> equipCategoryIncreased;
};

}  // namespace Ombrisel2
