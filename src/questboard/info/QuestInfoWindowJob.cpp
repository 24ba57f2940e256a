/*
 * Shows the party's faces and hit points, then either waits for the player to close the window or
 * retire, or plays out the panel's change and closes. Initialize must run before Start, as it
 * stores the type that Start branches on and fills the slots that HPControl works through. The
 * Damage and Recover types share one path, where the panel itself tells which change applies.
 */
#include "questboard/info/QuestInfoWindowJob.h"

#include "core/input/ClickAction.h"
#include "core/input/Flick.h"
#include "data/global/GlobalData.h"
#include "engine/base/Time.h"
#include "engine/layout/Templates.h"
#include "questboard/ScreenTexts.h"
#include "questboard/board/SugorokuMap.h"
#include "questboard/board/SugorokuSystem.h"
#include "questboard/info/ChestProgress.h"
#include "shell/FlowSeams.h"
#include "shell/MenuRoot.h"

namespace Ombrisel2 {
namespace {

// The ability texts follow one another in the order of the enum: value 0 reads text 1079, value 3
// text 1082. A new ability needs its text at the matching place.
constexpr int firstAbilityText = 1079;
/// In seconds: the pause before and after a change of hit points, and the bars' way.
constexpr float pauseTime = 0.5f;
constexpr float barTime = 0.5f;

CharacterMaster::AbilityType LeaderAbility() {
    const CharacterData* leader = SugorokuSystem::Run().GetLeaderCharacterData();
    return leader ? leader->GetCharacterMaster()->ability : CharacterMaster::AbilityType::None;
}

}  // namespace

void QuestInfoWindowJob::Initialize(WindowType type) {
    windowType = type;
    Flick::Pause(true, Flick::PauseType::Default);
    ShowParty();
    questWindow->SetActive(type == WindowType::QuestInfo);
    if (type == WindowType::QuestInfo) ShowQuest();
}

void QuestInfoWindowJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, party, questWindow, retireButton, closeButton);
    BIND_FIELDS(binder, questName, questLevel, enemyRank, chestCompRate, leaderAbility);
    READ_FIELDS(binder, healEffect, healEffect2, damageEffect, damageEffect2);
}

Routine QuestInfoWindowJob::Start() {
    co_yield windowType == WindowType::QuestInfo ? RunQuestInfo() : RunPanel();
    co_yield Close();
}

void QuestInfoWindowJob::OnDestroy() {
    Flick::Pause(false, Flick::PauseType::Default);
    GameBehaviour::OnDestroy();
}

void QuestInfoWindowJob::ShowParty() {
    const std::vector<CharacterData*> members = SugorokuSystem::Run().GetCharacterData();
    slots.clear();
    party->Fill(static_cast<int>(members.size()), [&](Node* cell, int index) {
        CharacterData* member = members[index];
        // The face stays right after a panel's change, because PanelHealth::Apply skips the dead
        // and leaves the living at least 1 point.
        const std::string face = member->GetCharacterMaster()->spriteName + (member->IsDead() ? "_Dead" : "");
        cell->Require("characterPic").Require<Sprite>().SetImage(face);
        cell->Require("rank").Require<Label>().SetText(fmt::format("iRank {}", member->rank));
        // The slot keeps a pointer to the member, so HPControl changes the run's character and not
        // a copy.
        slots.push_back({member, cell, &cell->RequireInChildren<Slider>()});
        slots.back().bar->SetValue(member->HPRate());
    });
}

void QuestInfoWindowJob::ShowQuest() {
    const SugorokuData& run = SugorokuSystem::Run();
    const QuestMaster& quest = Masters().questMaster.Get(run.questId);
    questName->SetText(quest.GetName());
    questLevel->SetText(std::to_string(run.questLevel));
    // Levels count from 1 and the list from 0, so level 1 reads entry 0; a level outside the list
    // throws.
    enemyRank->SetText(std::to_string(quest.enemyRank.at(run.questLevel - 1)));
    chestCompRate->SetText(PercentText(ChestProgress::Of(quest, run.questLevel).Percent()));
    leaderAbility->SetText(TextMaster::GetText(firstAbilityText + ToInt(LeaderAbility())));
}

Routine QuestInfoWindowJob::RunQuestInfo() {
    SetClick(retireButton, [this] {
        if (IsOwner()) StartRoutine(Retire());
    });
    const auto close = [this] {
        if (IsOwner()) closeWindow = true;
    };
    SetClick(closeButton, close, Key::Escape);
    return WaitUntil([this] { return closeWindow; });
}

Routine QuestInfoWindowJob::Retire() {
    co_yield AskYesNo(ScreenText::askRetire);
    // The message box shares this window's pause, and has just lifted it.
    Flick::Pause(true, Flick::PauseType::Default);
    if (SystemMessageJob::isYes) {
        // Run by MenuRoot, so that leaving the board does not depend on this window staying alive.
        // closeWindow remains false, so the window does not close itself meanwhile.
        MenuRoot::Required().StartRoutine(flowSeams.gotoMapSelect());
    } else {
        // The window stays after a no, and clearing this lets its buttons, which ask IsOwner
        // first, answer again.
        haveOwner = false;
    }
}

Routine QuestInfoWindowJob::RunPanel() {
    const auto change = PanelHealth::Of(*SugorokuMap::instance()->GetCurrentPanelMaster(), LeaderAbility());
    co_yield WaitForSeconds(pauseTime);
    // A panel without a change just shows the party for the first pause.
    if (!change) co_return;
    co_yield HPControl(*change);
    co_yield WaitForSeconds(pauseTime);
}

Routine QuestInfoWindowJob::HPControl(PanelHealth change) {
    std::vector<float> before;
    for (const Slot& slot : slots) {
        // The old share must be read before Apply. The whole party is changed in this loop without
        // a wait, so no frame sees only some members hurt or healed; the bars merely catch up
        // afterwards.
        before.push_back(slot.member->HPRate());
        change.Apply(*slot.member);
        Instantiate(EffectOf(change).path, slot.node);
    }
    for (float share = 0; share < 1;) {
        // With frames of 0.25 seconds the share goes 0.5, 1. The cap makes a long last frame end
        // exactly on the new value instead of beyond it.
        share = std::min(share + Time::Delta() / barTime, 1.0f);
        for (size_t i = 0; i < slots.size(); ++i)
            slots[i].bar->SetValue(std::lerp(before[i], slots[i].member->HPRate(), share));
        co_yield NextFrame;
    }
}

const TemplatePath& QuestInfoWindowJob::EffectOf(PanelHealth change) const {
    if (change.rate > 0) return change.isUseAbility ? healEffect2 : healEffect;
    return change.isUseAbility ? damageEffect2 : damageEffect;
}

}  // namespace Ombrisel2
