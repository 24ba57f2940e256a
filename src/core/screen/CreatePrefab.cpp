/*
 * Turns a short key into a template path and a layer, and instantiates the template under that
 * layer's node. Four constant tables hold the mapping, one for each family of keys; `Find`
 * searches one of them, and `Create` places what it found. The functions that only give a path
 * stop after the lookup. A key is sought just in the table of the function called, so one key may
 * lead to different layers: "SelectDice" goes on `Layer::Menu0` through `CreateMenu`, but on
 * `BattleLayer::Menu` through `CreateBattle`.
 */
#include "core/screen/CreatePrefab.h"

#include <algorithm>
#include <span>

#include "core/screen/SceneLayers.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/layout/Templates.h"

namespace Ombrisel2::CreatePrefab {
namespace {

using Define::BattleLayer;
using Define::Layer;

/// The templates of one folder below "Prefabs/" that go on one layer.
template <class LayerType>
struct PrefabSetting {
    // Its type also decides which scene's parents are asked, since `Create` picks `SceneLayers` by
    // it.
    LayerType prefabLayer;
    std::string_view folder;
    /// Separated by spaces. A template's file is named as its key, unless `prefabFileName` says otherwise.
    std::string_view keys;
    // Holds for the whole row, so a row that sets it should list one key: with two, both would
    // open the same file.
    std::string_view prefabFileName = {};
};

// Rows are searched from the top and the first that lists a key wins, so a key repeated further
// down would never be reached.
constexpr PrefabSetting<Layer> prefabs[] = {
    {Layer::BG, "Menu", "WorldMap WorldMapButton"},
    {Layer::MapObjects, "Menu",
     "ChapterMap00 ChapterMap01 ChapterMap02 ChapterMap03 ChapterMap04 ChapterMap05 ChapterMap06 "
     "ChapterMap07 ChapterMap08 ChapterMap09 ChapterMapButton PanelPathPlain_Bright "
     "PanelPathPlain_Dark"},
    {Layer::Menu0, "Menu",
     "QuestDetailChild0 QuestDetailChild1 QuestDetailChild2 TroopEdit CharaSelect FigureList ItemMenu "
     "ExchangeItems AchievementChild0 AchievementChild1 AchievementChild2 AchievementChild3 "
     "ExtraContentsChild0 ExtraContentsChild1 ExtraContentsChild2 ExtraContentsChild3 EtcChild0 "
     "EtcChild1 EtcChild2 EtcChild3 EtcChild4 EtcChild5 SelectDice PanelDetail02 PanelDetail04 "
     "PanelDetail06 PanelDetail12 PanelDetail15 ShopMenu BlacksmithMenu EventViewerBG"},
    {Layer::Menu1, "Menu", "QuestDetail FigureDetail Etc Achievements ExtraContents EquipList EventViewer"},
    {Layer::Menu2, "Menu", "ChangeEquip UseItemSelect SellItemSelect"},
    {Layer::Menu3, "Menu", "MainMenu"},
    {Layer::Popup0, "Menu",
     "PopUpSpellDescription SystemMessage EnterPassword PopUpBattleResult VsScreen QuestInfoWindow "
     "QuestInfoWindow_DamageHeal SelectStartPoint CutSceneWindow0 PopUpNewChapter PopUpNewQuest "
     "TermsOfServiceWindow QuestMap SystemPage"},
    {Layer::Popup1, "Menu", "PopupRankUp"},
    {Layer::Popup2, "Menu",
     "PopUpGetReward TutorialCursor00 TutorialCursor01 TutorialCursor02 TutorialCursor03 "
     "TutorialCursor04 TutorialCursor05 TutorialCursor06 TutorialCursor07 TutorialCursor10 "
     "TutorialCursor11 TutorialCursor12 TutorialCursor13 TutorialCursor14 TutorialCursor15"},
};

// These go on a layer of the menu scene. The battle's transitions, such as "Transition_Pass",
// stand in the battle table and are not found here.
constexpr PrefabSetting<Layer> transitions[] = {
    {Layer::Popup0, "Transition",
     "Transition_QuestClear Transition_QuestFailed Transition_QuestStart Transition_QuestIntro"},
};

constexpr PrefabSetting<Layer> sugorokuPrefabs[] = {
    {Layer::Menu0, "Sugoroku", "DirectionSelect"},
};

// The last two rows rename their template: "BattleFadeIn" gives "Prefabs/Effects/FadeIn". They
// share layer and folder but cannot be merged, because the file name belongs to the row.
constexpr PrefabSetting<BattleLayer> battlePrefabs[] = {
    {BattleLayer::Menu, "Menu", "SelectDice"},
    {BattleLayer::Popup, "Battle",
     "BattleResult1 BattleResult2 PauseMenu PopupContinue ComboDisplay_1P ComboDisplay_2P "
     "Battle_FigureInfo"},
    {BattleLayer::Popup, "Menu", "SystemMessage"},
    {BattleLayer::Figure, "Battle", "FigureLevelDisplay"},
    {BattleLayer::Front, "Effects",
     "Particle_Hit_PAtta Particle_Hit_MAtta Particle_Hit_HAtta Particle_Hit_DAtta Particle_Hit_Heal "
     "Particle_Hit_Mana Particle_Hit_LifeFall Particle_Hit_ManaFall Particle_Break Effect_Protection "
     "EffectUp_Crit EffectDown_Crit EffectUp_Guard EffectDown_Guard EffectUp_Hit EffectDown_Hit "
     "EffectUp_iRate EffectDown_iRate EffectUp_iPAtk EffectDown_iPAtk EffectUp_iMAtk EffectDown_iMAtk "
     "EffectUp_iHAtk EffectDown_iHAtk EffectUp_iDAtk EffectDown_iDAtk EffectUp_iHpHeal "
     "EffectDown_iHpHeal EffectUp_iMpHeal EffectDown_iMpHeal EffectUp_iSteal EffectDown_iSteal "
     "EffectUp_iHpFall EffectDown_iHpFall EffectUp_iMpFall EffectDown_iMpFall Effect_PanelLevelUp"},
    {BattleLayer::Front, "Battle", "WeaknessEffect"},
    {BattleLayer::Turn, "Transition",
     "Transition_TurnChange01 Transition_TurnChange02 Transition_BattleStart Transition_Finish "
     "Transition_Pass Transition_NoMoreMove Transition_Perfect"},
    {BattleLayer::Effect, "Effects",
     "EffectBall_DAtta EffectBall_HAtta EffectBall_Gold EffectBall_Gold2 EffectBall_Heal "
     "EffectBall_LifeFall EffectBall_Mana EffectBall_ManaFall EffectBall_MAtta EffectBall_PAtta "
     "EffectBall_PAtta_Curse EffectBall_MAtta_Curse EffectBall_CmbDmg_Curse Effect_PanelMake "
     "Effect_MagicEffect Effect_Break Effect_HpDamage Effect_HpHeal Effect_Miss"},
    {BattleLayer::Effect, "Battle", "CriticalEffect"},
    {BattleLayer::CutScene, "Menu", "CutSceneWindow0"},
    {BattleLayer::CutScene, "Battle", "SpellOKDisplay SpellOK"},
    {BattleLayer::Turn, "Effects", "BattleFadeIn", "FadeIn"},
    {BattleLayer::Turn, "Effects", "BattleFadeOut", "FadeOut"},
};

// The result of a lookup. The path is put together at that moment, so it is an owned string and
// not a view into the table.
template <class LayerType>
struct Prefab {
    std::string path;
    LayerType layer;
};

// Takes the table by reference to an array, so that its size is deduced and a new row needs no
// other change.
template <class LayerType, size_t size>
std::optional<Prefab<LayerType>> Find(const PrefabSetting<LayerType> (&table)[size], std::string_view key) {
    for (const PrefabSetting<LayerType>& row : table) {
        // The substring search rules out rows quickly, but a hit may be only part of a longer key,
        // so whole words are compared after it. "QuestDetail" is found inside "QuestDetailChild0"
        // in the `Menu0` row, is no word there, and matches in the `Menu1` row.
        if (row.keys.find(key) == row.keys.npos || std::ranges::count(Words(row.keys), key) == 0) continue;
        const std::string_view file = row.prefabFileName.empty() ? key : row.prefabFileName;
        return Prefab<LayerType>{fmt::format("Prefabs/{}/{}", row.folder, file), row.prefabLayer};
    }
    Log::Error("Not found key {}", key);
    return std::nullopt;
}

// Passes a failed lookup on as null, since `Find` has logged it already. The parent is looked up
// before `Instantiate` is entered, so a scene without the layers throws before a node is made.
template <class LayerType>
Node* Create(const std::optional<Prefab<LayerType>>& prefab) {
    if (!prefab) return nullptr;
    return Instantiate(prefab->path, &SceneLayers<LayerType>::RequiredParent(prefab->layer));
}

}  // namespace

Node* CreateMenu(std::string_view key) {
    return Create(Find(prefabs, key));
}

Node* CreateTransition(std::string_view key) {
    return Create(Find(transitions, key));
}

Node* CreateSugoroku(std::string_view key) {
    return Create(Find(sugorokuPrefabs, key));
}

Node* CreateBattle(std::string_view key) {
    return Create(Find(battlePrefabs, key));
}

// The layer in the key's row is ignored, and `parent` is handed to `Instantiate` as it stands,
// null included.
Node* CreateObject(std::string_view key, Node* parent) {
    const std::optional<std::string> path = LoadMenu(key);
    return path ? Instantiate(*path, parent) : nullptr;
}

// No table is consulted, so an unknown name is not logged here and shows up only in `Instantiate`.
// The layer type is spelled out because it cannot be deduced from a braced list.
Node* CreateBG(std::string_view name) {
    return Create<Layer>({{fmt::format("Prefabs/Bgs/{}", name), Layer::BG}});
}

// Asks for no layer node, so it also works in a scene without the menu layers.
std::optional<std::string> LoadMenu(std::string_view key) {
    const auto prefab = Find(prefabs, key);
    return prefab ? std::optional(prefab->path) : std::nullopt;
}

std::optional<std::string> LoadBattle(std::string_view key) {
    const auto prefab = Find(battlePrefabs, key);
    return prefab ? std::optional(prefab->path) : std::nullopt;
}

}  // namespace Ombrisel2::CreatePrefab
