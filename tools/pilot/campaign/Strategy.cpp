/*
 * Makes the pilot's choices by giving each candidate a number and comparing them, with all facts
 * read from the live save and the board. Quest levels are ranked by a distaste that setbacks
 * raise, troops are mustered under a range of price caps and scored, and ways on the board are
 * measured by a breadth-first search to the goal. Nothing is remembered between calls; the caller
 * brings the setbacks and the dice. The board functions need a run in progress, because they read
 * its map, its quest and its party.
 */
#include "pilot/campaign/Strategy.h"

#include <algorithm>

#include "data/global/GlobalData.h"
#include "menus/equip/EquipRules.h"
#include "menus/item/UseItem.h"
#include "menus/party/TroopRules.h"
#include "questboard/board/Route.h"
#include "questboard/board/SugorokuMap.h"
#include "questboard/board/SugorokuSystem.h"

namespace Ombrisel2::Strategy {
namespace {

using Direction = SugorokuData::Direction;
using Effect = ItemMaster::EffectType;

constexpr std::array everyWay{Direction::TopLeft, Direction::TopRight, Direction::BottomLeft,
                              Direction::BottomRight};
// Must stay far above any real hop count plus ChooseWay's longest detour, so that a dead end drops
// out whenever another way reaches the goal.
constexpr int unreachable = 9999;

// True also when the ticket is not held but could be bought, so an errand that passes may still
// need a purchase first.
bool CanPayFor(Errand errand) {
    const int ticket = TicketFor(errand);
    if (ticket == 0 || LiveSave().itemDataList.GetItemCount(ticket) > 0) return true;
    // The crystal exchange opens with the first quest of the second chapter.
    constexpr int questThatOpensTheExchange = 101;
    return LiveSave().questInfoList.IsClear(questThatOpensTheExchange) &&
           LiveSave().playerData.Crystal() >= Masters().itemMaster.Get(ticket).crystal;
}

// Asks about this one level, unlike questInfoList.IsClear, which takes only the quest. A level
// with no record counts as not cleared.
bool IsCleared(Errand errand) {
    const QuestData* kept = LiveSave().questDataList.Find(errand.questId, errand.level);
    return kept && kept->clearCount > 0;
}

/// What one unit is worth in a fight.
int Worth(const TroopFigureData& figure, int level) {
    // An attacker's strength counts four times, a supporting element's once: 30 hit points,
    // Attacker 10 and Healer 5 give 30 + 40 + 5 = 75.
    int worth = figure.GetFigureHP(level);
    for (int slot = 0; slot < Define::maxFigureAttr; ++slot) {
        const auto [element, strength] = figure.GetElement(slot, level);
        if (element == FigureElement::Attacker) worth += 4 * strength;
        if (element == FigureElement::Magician || element == FigureElement::Healer ||
            element == FigureElement::Protection)
            worth += strength;
    }
    return worth;
}

/// Its first slot is open from the start, to any rarity.
TroopFigureData WithBestWeapon(int figureId) {
    // Weapons are compared at level 1 only, and the winner serves every level of the figure. A tie
    // keeps the earlier choice, and the bare figure stays if no owned weapon beats it.
    TroopFigureData best(figureId);
    for (const int equipId : EquipRules::OwnedOfCategory(best.GetFigureMaster()->equipCategory[0])) {
        const TroopFigureData armed(figureId, equipId);
        if (Worth(armed, 1) > Worth(best, 1)) best = armed;
    }
    return best;
}

/// One unit that a troop could take.
struct Recruit {
    // Holds the figure and its weapon but no units; Enlist reads only its id and weapon and does
    // its own counting.
    TroopFigureData figure;
    int level;
    int cost;
    int worth;
};

// Gives one entry for each unlocked level of each usable figure. The cost is taken from a copy
// that holds exactly one unit of that level.
std::vector<Recruit> Recruits(const CharacterData& character) {
    std::vector<Recruit> all;
    for (const int figureId : TroopRules::UsableFigures(*character.GetCharacterMaster())) {
        const TroopFigureData figure = WithBestWeapon(figureId);
        for (int level = 1; level <= Define::maxFigureLevel; ++level) {
            if (!LiveSave().unlockFigureData.IsUnlock(figureId, level)) continue;
            TroopFigureData one = figure;
            one.AddFigureCount(level, 1);
            all.push_back({figure, level, one.GetCost(), Worth(figure, level)});
        }
    }
    return all;
}

struct Muster {
    TroopData troop;
    int worth = 0;
};

/// Takes the character's own figure, and then the worthiest units that cost at most `mostCost` each.
Muster Enlist(const CharacterData& character, std::span<const Recruit> worthiestFirst, int mostCost) {
    // Greedy, so the span must be sorted by falling worth. The own figure goes first and ignores
    // the price cap, or dearer units could use up its budget. The limit covers all levels of a
    // figure together: with a limit of 8 and 5 units in at one level, a later level can add 3. A
    // figure of which no unit fits still leaves an empty entry.
    Muster muster;
    int budget = character.cost;
    for (const bool ownFigure : {true, false}) {
        for (const Recruit& recruit : worthiestFirst) {
            const FigureMaster& master = *recruit.figure.GetFigureMaster();
            if (master.IsCharacterFigure() != ownFigure || (!ownFigure && recruit.cost > mostCost)) continue;
            TroopFigureData& entry = muster.troop.InsertFigure(master.ID);
            const int limit = ownFigure ? 1 : master.GetLimitCount(*character.GetCharacterMaster());
            while (entry.FigureCountAll() < limit && recruit.cost <= budget &&
                   muster.troop.FigureCountAll() < TroopData::maxFigureCount) {
                entry.equipId = recruit.figure.equipId;
                entry.AddFigureCount(recruit.level, 1);
                budget -= recruit.cost;
                muster.worth += recruit.worth;
            }
        }
    }
    return muster;
}

bool IsOpen(MapCell cell) {
    const SugorokuMap& map = *SugorokuMap::instance();
    const CharacterMaster& leader = Masters().characterMaster.Get(SugorokuSystem::Run().party[0]);
    // A cell without a seal gives no value, which counts as 0 clears left and so as open. Only the
    // leader's ability matters for entry.
    return Route::CanEnter(map.GetPanelMaster(cell.x, cell.y), leader.ability) &&
           Route::SealClearsLeft(map, cell).value_or(0) == 0;
}

std::vector<Direction> WaysFrom(MapCell cell) {
    const QuestMaster::Direction heading = QuestMaster::GetCurrentQuestMaster()->direction;
    std::vector<Direction> ways;
    std::ranges::copy_if(everyWay, std::back_inserter(ways), [&](Direction way) {
        return Route::IsOffered(heading, way) && IsOpen(SugorokuSystem::Neighbour(cell, way));
    });
    return ways;
}

/// The hops to the goal for a piece that lands on the cell, without passing one cell twice.
int HopsToGoal(MapCell from) {
    const SugorokuMap& map = *SugorokuMap::instance();
    // The queue doubles as the list of cells seen, so entries are never removed. Cells come out in
    // order of hops, which makes the first goal found the nearest.
    std::vector<std::pair<MapCell, int>> queue{{from, 0}};
    for (size_t i = 0; i < queue.size(); ++i) {
        auto [cell, hops] = queue[i];
        const PanelEffect effect = map.GetPanelMaster(cell.x, cell.y)->effect;
        if (effect == PanelEffect::Goal) return hops;
        // A warp costs no hop: the search goes on from its target, or from the cell itself if no
        // target is found.
        if (effect == PanelEffect::Warp)
            cell = map.FindPanelXY(map.GetSugorokuMaster(cell.x, cell.y)->warpTarget).value_or(cell);
        for (const Direction way : WaysFrom(cell)) {
            const MapCell next = SugorokuSystem::Neighbour(cell, way);
            if (std::ranges::none_of(queue, [&](const auto& seen) { return seen.first == next; }))
                queue.emplace_back(next, hops + 1);
        }
    }
    return unreachable;
}

}  // namespace

std::vector<Errand> EveryQuest() {
    std::vector<Errand> all;
    for (const ChapterMaster& chapter : Masters().chapterMaster) {
        // The level starts at the chapter's own number, the lowest that NextErrand tries.
        for (const int questId : chapter.QuestIds()) all.push_back({chapter.ID, questId, chapter.ID});
    }
    return all;
}

int TicketFor(Errand errand) {
    const QuestMaster::QuestType type = Masters().questMaster.Get(errand.questId).questType;
    // The tickets of one type have consecutive ids by level: if the first were 40, level 3 would
    // take 42.
    return type == QuestMaster::QuestType::Main
               ? 0
               : Define::questTicketItemIds.at(ToInt(type)) + errand.level - 1;
}

Errand NextErrand(const std::map<Errand, int>& setbacks) {
    const int newest = LiveSave().playerData.UnlockChapter();
    std::vector<std::pair<int, Errand>> ranked;
    for (const Errand first : EveryQuest()) {
        if (first.chapterId > newest || !Masters().questMaster.Get(first.questId).IsUnlock()) continue;
        const bool isNew = !LiveSave().questInfoList.IsClear(first.questId);
        // A new quest is tried at its first level only; a cleared one at each level up to the
        // newest chapter. Ticket levels already cleared are not repeated.
        for (Errand errand = first; errand.level <= (isNew ? first.level : newest); ++errand.level) {
            if (!CanPayFor(errand) || (!isNew && TicketFor(errand) != 0 && IsCleared(errand))) continue;
            // Lower is better. With newest at 5, an uncleared level 4 without a ticket scores 12 +
            // 3 = 15, and a cleared level 5 scores 25. Each setback adds 10, so a new quest falls
            // behind that 15 after two. Equal scores go to the lower chapter, then quest, then
            // level.
            const int distaste = isNew ? 0
                                       : (IsCleared(errand) ? 25 : 12) + 3 * (newest - errand.level) +
                                             (TicketFor(errand) != 0 ? 2 : 0);
            const auto tried = setbacks.find(errand);
            ranked.emplace_back(distaste + 10 * (tried == setbacks.end() ? 0 : tried->second), errand);
        }
    }
    return std::ranges::min(ranked).second;
}

std::vector<int> BestParty() {
    std::vector<const CharacterData*> everyone;
    for (const CharacterData& character : LiveSave().characterDataList.characterData)
        everyone.push_back(&character);
    // Strength here means the character's cost. Ties keep the save's order, and a save with few
    // characters gives a shorter party.
    std::ranges::stable_sort(everyone, std::greater(), &CharacterData::cost);
    std::vector<int> party;
    for (const CharacterData* character : everyone) {
        if (std::ssize(party) < Define::maxPartyCharacter) party.push_back(character->characterId);
    }
    return party;
}

TroopData BestTroop(const CharacterData& character) {
    // Few strong units hit harder, but a troop must outlast the battle and bring its hit points.
    constexpr float enoughUnits = 16;
    std::vector<Recruit> recruits = Recruits(character);
    std::ranges::stable_sort(recruits, std::greater(), &Recruit::worth);
    TroopData best = character.troopData;
    float bestScore = 0;
    // Low caps force many cheap units and high caps allow a few strong ones, so each cap offers a
    // different balance. If no muster has a valid count, the present troop is returned.
    for (int mostCost = 1; mostCost <= std::ranges::max(recruits, {}, &Recruit::cost).cost; ++mostCost) {
        const auto [troop, worth] = Enlist(character, recruits, mostCost);
        if (!troop.IsValidFigureCount()) continue;
        const auto units = static_cast<float>(troop.FigureCountAll());
        // Below 16 units the worth is still divided by 16, so a tiny troop gains nothing from a
        // high average. Worth 800 and 300 hit points in 10 units score 800 / 16 * 300 = 15000.
        const float score =
            static_cast<float>(worth) / std::max(units, enoughUnits) * static_cast<float>(troop.TotalHP());
        if (score > bestScore) std::tie(best, bestScore) = std::pair(troop, score);
    }
    return best;
}

Direction ChooseWay(RandomGenerator& dice) {
    constexpr int longestDetour = 4;
    const MapCell here = SugorokuSystem::PlayerCell();
    std::vector<std::pair<int, Direction>> ways;
    for (const Direction way : WaysFrom(here))
        ways.emplace_back(HopsToGoal(SugorokuSystem::Neighbour(here, way)), way);
    if (ways.empty()) return Direction::None;
    const int shortest = std::ranges::min(ways).first;
    // With ways of 3, 6 and 9 hops the limit is 7, and the dice choose between the first two. If
    // no way reaches the goal, all are equal and all stay.
    std::erase_if(ways, [&](const auto& way) { return way.first > shortest + longestDetour; });
    return ways[dice.Range(0, static_cast<int>(ways.size()))].second;
}

std::optional<ItemUse> DueItem() {
    constexpr float hurt = 0.55f;
    SaveData& save = LiveSave();
    for (const ItemData* held : UseItem::GetUseItemList()) {
        const ItemMaster& item = *held->GetItemMaster();
        if (!UseItem::CanUseState(item.ID)) continue;
        if (save.sugorokuData.isPlay) {
            // Picks the member with the most hit points, so healing waits until even that one is
            // below 0.55 of its full health, and then goes to that member.
            const CharacterData& fittest =
                *std::ranges::max(save.sugorokuData.GetCharacterData(), {}, &CharacterData::hp);
            if (item.effect == Effect::HP && fittest.HPRate() < hurt)
                return ItemUse{item.ID, fittest.characterId};
        } else if (item.effect == Effect::Gold || item.effect == Effect::Crystal) {
            return ItemUse{item.ID};
        } else if (item.effect == Effect::Exp) {
            // The strongest member who can still use the item gets it.
            for (const int member : BestParty()) {
                if (UseItem::CanUse(item.ID, *save.characterDataList.GetCharacterData(member)))
                    return ItemUse{item.ID, member};
            }
        }
    }
    return std::nullopt;
}

}  // namespace Ombrisel2::Strategy
