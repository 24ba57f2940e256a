/*
 * Runs the item menu as a small state machine. ItemSequence pauses flicks and marks the flow as
 * item use, then runs an ItemDialogue, whose steps open one screen or message each and pick the
 * next step from the answer. Answers come from static members of the screens' jobs, so they can
 * still be read once a screen has closed. The item, the count and the close-all flag are carried
 * between steps in the dialogue.
 */
#include "flow/ItemFlow.h"

#include "core/dialog/SystemMessageJob.h"
#include "core/input/Flick.h"
#include "core/screen/CreatePrefab.h"
#include "data/global/GlobalData.h"
#include "flow/GameFlowType.h"
#include "flow/RewardFlow.h"
#include "menus/item/ItemMenuJob.h"
#include "menus/item/UseItem.h"
#include "menus/item/UseItemSelectJob.h"
#include "menus/party/CharacterSelectJob.h"
#include "shell/bar/NaviJob.h"
#include "shell/popup/PopUpRankUpJob.h"

namespace Ombrisel2::GameFlow {
namespace {

using ButtonType = SystemMessageJob::ButtonType;
using Effect = ItemMaster::EffectType;

constexpr int textNoItems = 869;

Routine WaitForPopups() {
    return WaitWhile([] { return PopupManager::Required().IsPopup(); });
}

/// The questions that lead to the use of an item. Each step leaves the next one in `step`.
class ItemDialogue {
public:
    // The close-all flag is looked at between steps and outweighs whatever step was left, so a
    // step may set its successor without checking the flag.
    Routine Run() {
        while (step != Step::Done && !backAll) co_yield CurrentStep();
    }

private:
    enum class Step { Check, Menu, Count, Target, Confirm, Use, Done };

    Routine CurrentStep() {
        switch (step) {
            case Step::Check: return CheckStock();
            case Step::Menu: return AskItem();
            case Step::Count: return AskCount();
            case Step::Target: return AskTarget();
            case Step::Confirm: return Confirm();
            case Step::Use: return Use();
            case Step::Done: break;
        }
        return {};
    }

    /// Waits for a screen, and meanwhile lets the close-all button end the whole dialogue.
    template <class Job>
    Routine Await() {
        NaviJob::Required().SetBackAllDisp(true);
        NaviJob::Required().backAllAction = [this] {
            NaviJob::Required().SetBackAllDisp(false);
            backAll = true;
            // Closing the screen is what ends the wait below; the flag alone would leave the
            // dialogue waiting.
            if (Job* screen = Job::instance()) screen->SetClose();
        };
        co_yield Job::WaitClosed();
        NaviJob::Required().SetBackAllDisp(false);
        // The action captures `this` and must not stay behind when the dialogue is gone.
        NaviJob::Required().backAllAction = nullptr;
    }

    Routine CheckStock() {
        step = UseItem::GetUseItemList().empty() ? Step::Done : Step::Menu;
        if (step == Step::Done)
            co_yield SystemMessageJob::ShowMessage(TextMaster::GetText(textNoItems), ButtonType::Ok);
    }

    Routine AskItem() {
        CreatePrefab::CreateMenu("ItemMenu")
            ->RequireInChildren<ItemMenuJob>()
            .Initialize(ItemMenuJob::selectIndex);
        co_yield Await<ItemMenuJob>();
        // Close-all is tested first, so that no item is looked up after it.
        if (backAll || !ItemMenuJob::isSelect) {
            step = Step::Done;
            co_return;
        }
        item = &Masters().itemMaster.Get(ItemMenuJob::useItemId);
        count = Held();
        // Using all skips the count question, since AskCount would set the count back to 1.
        step = ItemMenuJob::isUseAll ? Step::Target : Step::Count;
    }

    Routine AskCount() {
        count = 1;
        // The count of 1 and this step stand for items that ask for no count; a cancelled count
        // screen replaces the step with the menu.
        step = Step::Target;
        if (!UseItem::IsCountSelect(item->ID)) co_return;
        CreatePrefab::CreateMenu("UseItemSelect")->RequireInChildren<UseItemSelectJob>().Initialize(item->ID);
        co_yield Await<UseItemSelectJob>();
        count = UseItemSelectJob::decideUseCount;
        if (!UseItemSelectJob::decision) step = Step::Menu;
    }

    Routine AskTarget() {
        step = Step::Confirm;
        if (!UseItem::IsSelectChara(item->ID)) co_return;
        CreatePrefab::CreateMenu("CharaSelect")
            ->RequireInChildren<CharacterSelectJob>()
            .Initialize(CharacterSelectJob::SelectType::ItemUse, item->ID, 0);
        co_yield Await<CharacterSelectJob>();
        // Choosing a character already serves as the confirmation, so Confirm is passed over.
        step = CharacterSelectJob::selectYes ? Step::Use : Step::Menu;
    }

    Routine Confirm() {
        step = Step::Use;
        if (!UseItem::IsConfirm(item->ID)) co_return;
        co_yield SystemMessageJob::ShowMessage(item->GetBeforeText(count, TargetId()), ButtonType::YesNo);
        if (SystemMessageJob::isYes) co_return;
        // A refusal returns to the count if that was asked for, and otherwise to the menu.
        step = UseItem::IsCountSelect(item->ID) && !ItemMenuJob::isUseAll ? Step::Count : Step::Menu;
    }

    Routine Use() {
        if (item->effect == Effect::GetTreasure) {
            co_yield OpenChests();
        } else if (item->effect == Effect::Exp) {
            // Experience is announced before it is applied, so that the rank-up pop-up follows the
            // message; other effects are applied first.
            co_yield TellOutcome();
            if (const std::optional<RankUpResult> gains = Apply())
                co_yield WaitUntil(PopUpRankUpJob::Queue(*gains));
        } else {
            Apply();
            co_yield TellOutcome();
        }
        co_yield WaitForPopups();
        // The stock is read after the use. With a character item used 2 at a time, 3 left lead
        // back to the count question, while 1 left leads to the stock check and from there to the
        // menu.
        step = UseItem::IsSelectChara(item->ID) && Held() >= count ? Step::Count : Step::Check;
    }

    Routine OpenChests() {
        for (int i = 0; i < count; ++i) {
            const std::optional<MapCell> chest = UseItem::UseGetTreasure();
            // Without a chest the loop ends before an item is taken from the stock.
            if (!chest) break;
            LiveSave().itemDataList.AddItemCount(item->ID, -1);
            co_yield GetItem(*chest);
        }
    }

    /// Gives the gains if the item raised a rank.
    std::optional<RankUpResult> Apply() const {
        SaveData& save = LiveSave();
        std::optional<RankUpResult> gains;
        // The callback writes to a local by reference, so it is valid only during this call.
        UseItem::Use(*save.itemDataList.GetItem(item->ID), count,
                     save.characterDataList.GetCharacterData(TargetId()),
                     [&](const RankUpResult& result) { gains = result; });
        return gains;
    }

    Routine TellOutcome() const {
        // Lets open pop-ups finish, so that the message does not come up among them.
        co_yield WaitForPopups();
        co_yield SystemMessageJob::ShowMessage(item->GetAfterText(count, TargetId()), ButtonType::Ok);
    }

    int Held() const { return LiveSave().itemDataList.GetItemCount(item->ID); }
    static int TargetId() { return CharacterSelectJob::selectCharacterId; }

    Step step = Step::Check;
    // Null until AskItem has a selection; the steps after the menu rely on it.
    const ItemMaster* item = nullptr;
    int count = 0;
    bool backAll = false;
};

}  // namespace

Routine ItemSequence() {
    currentGameFlowType = GameFlowType::UseItem;
    Flick::Pause(true, Flick::PauseType::Menu);
    // Reset once for the whole sequence and not in AskItem, which opens the menu at whatever index
    // is held.
    ItemMenuJob::selectIndex = 0;

    // Lives in this routine's frame, and so outlasts the steps that refer to it.
    ItemDialogue dialogue;
    co_yield dialogue.Run();
    co_yield NextFrame;

    Flick::Pause(false, Flick::PauseType::Menu);
    currentGameFlowType = GameFlowType::Default;
}

}  // namespace Ombrisel2::GameFlow
