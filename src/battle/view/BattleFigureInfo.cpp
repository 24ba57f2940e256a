/*
 * Fills one info window, reused from call to call, by turning on the pages that suit the subject
 * and then writing their labels. The window is built from its prefab when first asked for, and
 * `current` alone decides whether the next request reuses it or builds another. A figure's details
 * and its placement share one header, whose numbers are the side's own rates plus a set of
 * modifiers. The details page and the spell page take their cost and rate texts from the same two
 * helpers. Actions for the buttons are handed in by the caller with each call.
 */
#include "battle/view/BattleFigureInfo.h"

#include "battle/BattleRoot.h"
#include "core/input/ClickAction.h"
#include "core/job/JobManager.h"
#include "core/job/JobMethod.h"
#include "core/screen/CreatePrefab.h"
#include "core/screen/TweenPlayer.h"
#include "core/util/Find.h"
#include "engine/input/Collider.h"
#include "shell/widget/FigurePicture.h"

namespace Ombrisel2 {
namespace {

constexpr float unusableAlpha = 0.5f;

// Looks the side up in the running battle by the figure's player index, so the window's rates need
// a battle to read from.
const GamePlayerParam& SideOf(const GameFigureParam& figure) {
    return BattleRoot::Data().playerParam[figure.player];
}

// The caster must have a spell, since the pointer is dereferenced untested. ShowSpell returns
// before this point for a figure with none, and SetSpellInfo expects its caller to pass one that
// has it.
std::string CostText(const GameFigureParam& caster) {
    const SpellMaster& spell = *caster.GetSpellMaster();
    return fmt::format("i{}{}", spell.GetConsumeTypeText(), spell.GetUseMP(caster.level));
}

std::string RateText(const GameFigureParam& caster) {
    return fmt::format("{}%", SideOf(caster).GetSpellRate(caster));
}

// Runs as a job, so the node outlives Hide until the closing tween has been waited for. The handle
// is taken by value because Hide has returned by the time the routine resumes.
Routine FadeAway(Handle<Node> window) {
    co_yield JobMethod::PlayWaitTween(window, TweenGroup::Close);
    Destroy(window);
}

}  // namespace

BattleFigureInfo& BattleFigureInfo::Open() {
    if (!IsOpen()) current = &CreatePrefab::CreateBattle("Battle_FigureInfo")->Require<BattleFigureInfo>();
    return **current;
}

void BattleFigureInfo::Hide() {
    // Clearing `current` first makes IsOpen false at once, and a second Hide then finds null and
    // starts no second fade.
    const BattleFigureInfo* window = std::exchange(*current, nullptr);
    if (!window) return;
    // Whoever gave the buttons their actions may be gone before the window is.
    for (Collider* button : window->node()->GetComponentsInChildren<Collider>()) button->SetEnabled(false);
    JobManager::Required().Add(FadeAway(window->node()));
}

void BattleFigureInfo::SetFigureParam(const GameFigureParam& figure, std::optional<int> slot, bool usedSpell,
                                      Action useSpell) {
    ShowPages({Page::Header, Page::Details});
    // An empty optional equals no int, so without a slot no sprite is enabled; slot 1 enables
    // index 1 alone.
    for (int i = 0; i < std::ssize(selectSprite); ++i) selectSprite[i]->SetEnabled(slot == i);
    figureAbilityLabel->SetText(figure.GetFigureMaster().GetDescription());
    ShowEquipment(figure);
    ShowSpell(figure, usedSpell, std::move(useSpell));
    SetEstimation(figure, {});
}

void BattleFigureInfo::SetPlacement(const GameFigureParam& figure, const Modifiers& modifiers,
                                    Action decision, Action cancel) {
    // The header is the one the details use, but here its numbers include the modifiers, so the
    // player sees the result before deciding.
    ShowPages({Page::Header, Page::Decision});
    SetEstimation(figure, modifiers);
    SetClick(decideButton, std::move(decision));
    SetClick(cancelButton, std::move(cancel));
}

void BattleFigureInfo::SetSpellInfo(const GameFigureParam& figure, Action decision, Action cancel) {
    ShowPages({Page::Spell});
    const SpellMaster& spell = *figure.GetSpellMaster();
    magic2NameLabel->SetText(spell.GetName(figure.level));
    magic2DescriptionLabel->SetText(spell.GetDescriptionText(figure.level));
    magic2UseMP->SetText(CostText(figure));
    magic2Success->SetText(RateText(figure));
    // This must come before the next line moves `decision` away, as a moved-from function no
    // longer tells whether an action was given.
    magic2DecideButton->SetActive(decision != nullptr);
    SetClick(magic2DecideButton, std::move(decision));
    SetClick(magic2CancelButton, std::move(cancel));
}

void BattleFigureInfo::SetBattleObjectInfo(const GamePanelObject& object) {
    ShowPages({Page::Object});
    battleObjectName->SetText(object.master().GetName(object.level));
    battleObjectDescription->SetText(object.master().GetDescription(object.level));
}

void BattleFigureInfo::Bind(Binder& binder) {
    READ_FIELDS(binder, upColor, downColor);
    BIND_FIELDS(binder, displayObject, figureNameLabel, figureLevelLabel, figureAbilityLabel, selectSprite,
                attributeSprite, attributeName, rows, equipRoot, equipSprite, equipName, equipValue,
                specialValue);
    BIND_FIELDS(binder, magicRoot, magicWords, magicSprite, magicNameLabel, magicDetailLabel, mpLabel,
                magicSuccessRateLabel, useButton);
    BIND_FIELDS(binder, decideButton, cancelButton, magic2DecideButton, magic2CancelButton, magic2NameLabel,
                magic2DescriptionLabel, magic2UseMP, magic2Success, battleObjectName,
                battleObjectDescription);
    // The prefab names are composed: `param` binds paramValue, paramUps and paramDowns, and
    // `attribute` binds the same three endings. A change to a prefix or an ending has to be made
    // in the prefab too.
    for (const auto& [values, name] :
         {std::pair<Values*, std::string>(&param, "param"), {&attribute, "attribute"}}) {
        binder.Bind(values->labels, name + "Value");
        binder.Bind(values->ups, name + "Ups");
        binder.Bind(values->downs, name + "Downs");
    }
}

// Pages outside the list are turned off, so nothing stays from the previous subject. The index is
// cast straight to Page, so displayObject must be bound in the enum's order: Header and Details
// light entries 3 and 0.
void BattleFigureInfo::ShowPages(std::initializer_list<Page> pages) {
    for (int i = 0; i < std::ssize(displayObject); ++i)
        displayObject[i]->SetActive(Contains(pages, static_cast<Page>(i)));
}

void BattleFigureInfo::SetEstimation(const GameFigureParam& figure, const Modifiers& modifiers) {
    const GamePlayerParam& side = SideOf(figure);
    figureNameLabel->SetText(figure.GetFigureMaster().GetName());
    figureLevelLabel->SetText(std::to_string(figure.level));

    // The order guard, hit, critical has to match the order of the labels and arrows bound to
    // `param`, which are addressed by index alone.
    const std::pair<int, int> rates[] = {{side.GetGuardRate(figure), modifiers[HendouType::GuardRate]},
                                         {side.GetHitRate(figure), modifiers[HendouType::HitRate]},
                                         {side.GetCriticalRate(figure), modifiers[HendouType::CriticalRate]}};
    for (size_t i = 0; i < std::size(rates); ++i) {
        // The label shows the sum while the change picks colour and arrow: a rate of 30 with a
        // modifier of -10 reads 20% in downColor with the down arrow.
        SetValue(param, i, fmt::format("{}%", rates[i].first + rates[i].second), rates[i].second);
    }
    for (size_t i = 0; i < attributeSprite.size(); ++i) {
        const FigureElement element = figure.GetFigureMaster().element[i].ID;
        // The sprite's parent is switched, so the name and numbers placed under it go with the
        // icon. An empty element skips the rest, leaving old texts in a hidden slot.
        attributeSprite[i]->node()->Parent()->SetActive(element != FigureElement::None);
        if (element == FigureElement::None) continue;
        const int change = modifiers[EquipMaster::HendouOf(element)];
        attributeSprite[i]->SetImage(ElementSprite(element));
        attributeName[i]->SetText(ElementTitle(element));
        // The sum is held at zero but the change is passed on whole: 2 with a change of -5 shows
        // 0, still marked as lowered.
        SetValue(attribute, i, std::to_string(std::max(side.GetAttrParam(figure, element) + change, 0)),
                 change);
    }
}

// A change of zero leaves the text uncoloured and turns both arrows off, which also clears the
// marks of the figure shown before.
void BattleFigureInfo::SetValue(const Values& values, size_t index, const std::string& text,
                                int change) const {
    values.labels[index]->SetText(
        change == 0 ? text : fmt::format("[c][{}]{}", change > 0 ? upColor : downColor, text));
    values.ups[index]->SetActive(change > 0);
    values.downs[index]->SetActive(change < 0);
}

void BattleFigureInfo::ShowEquipment(const GameFigureParam& figure) {
    const EquipMaster* equip = figure.GetEquipMaster();
    equipRoot->SetActive(equip != nullptr);
    // Comes before the early return so that the grid is laid out again whether the equipment row
    // has just appeared or just vanished.
    rows->Reposition();
    if (!equip) return;
    equipSprite->SetImage(equip->iconSprite);
    // An enhance of 3 adds " +3" to the name, and 0 adds nothing.
    equipName->SetText(equip->GetNameText() +
                       (figure.enhance > 0 ? fmt::format(" +{}", figure.enhance) : ""));
    equipValue->SetText(equip->GetHendouString(figure.enhance));
    specialValue->SetText(equip->GetTokkouString(figure.enhance));
}

void BattleFigureInfo::ShowSpell(const GameFigureParam& figure, bool usedSpell, Action useSpell) {
    const SpellMaster* spell = figure.GetSpellMaster();
    magicRoot->SetActive(spell != nullptr);
    if (!spell) return;
    magicSprite->SetImage(spell->spriteIcon);
    magicNameLabel->SetText(spell->GetName(figure.level));
    magicDetailLabel->SetText(spell->GetDescriptionText(figure.level));
    mpLabel->SetText(CostText(figure));
    magicSuccessRateLabel->SetText(RateText(figure));

    // Without an action there is nothing to press, so the spell is shown at full strength. With
    // one, it must be unused and pass SpellMPCheck.
    const bool usable = !useSpell || (!usedSpell && SideOf(figure).SpellMPCheck(figure));
    magicWords->alpha = usable ? 1 : unusableAlpha;
    useButton->SetEnable(usable);
    // The two refusals look different: a spell already used loses its button, while one that fails
    // the MP check keeps a disabled button beside dimmed words.
    useButton->node()->SetActive(useSpell && !usedSpell);
    // Last, because the lines above still test `useSpell` before it is moved.
    SetClick(useButton->node(), std::move(useSpell));
}

}  // namespace Ombrisel2
