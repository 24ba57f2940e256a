/*
 * Lists, for each record type of a save, the JSON key and the member that belong together, so that
 * one list can serve both reading and writing. The overload of `Each` is chosen by the exact type
 * of the record, and it hands the members to the visitor one after another. It doesn't descend
 * into them: a visitor that meets a nested record or list has to call `Each` again for what is
 * inside. Nothing is checked or computed here; the hash and the table references are tested in
 * `SaveFile` once the whole save has been read.
 */
#pragma once

#include <concepts>
#include <type_traits>

#include "data/save/SaveData.h"

namespace Ombrisel2 {

/// A record of that type, const or not.
template <class T, class Record>
concept RecordOf = std::same_as<std::remove_const_t<T>, Record>;

// Needs a `record` and a `visit` in scope. The member's name becomes the key: `FIELD(gold)` turns
// into `visit("gold", record.gold)`. Renaming a member therefore changes the file format, and
// saves already written would still carry the old key.
#define FIELD(name) visit(#name, record.name)

/// The file format: for each record, `Each` calls `visit(name, field)` for its JSON members in their order.
struct SaveFields {
    // `auto&` also binds to a const record and then passes const fields, so a visitor that writes
    // can walk a const save, while one that reads gets fields it can fill.
    static void Each(RecordOf<SaveData> auto& record, auto visit) {
        FIELD(playerData);
        FIELD(sugorokuData);
        FIELD(unlockFigureData);
        FIELD(characterDataList);
        FIELD(itemDataList);
        FIELD(equipDataList);
        FIELD(questDataList);
        FIELD(questInfoList);
        FIELD(chapterDataList);
        FIELD(battleData);
        FIELD(optionData);
        FIELD(achievementData);
        FIELD(cutSceneFlagData);
        // The key follows the member's spelling, so it is `turorialData` in the file, too.
        FIELD(turorialData);
        // The stored hash is passed on, not a fresh one. Decoding compares it with `GetHash()`
        // over the `playerData` and `itemDataList` just read, so a file written with a hash that
        // is behind them comes back as `Edited`.
        FIELD(hash);
    }

    static void Each(RecordOf<XorValue> auto& record, auto visit) {
        // The key differs from the member's name here, hence no `FIELD`. The masked number goes to
        // the file as it is held, with `rnd` beside it; the two have to stay a pair.
        visit("_Value", record.maskedValue);
        FIELD(rnd);
    }

    static void Each(RecordOf<PlayerData> auto& record, auto visit) {
        FIELD(unlockChapter);
        FIELD(gold);
        FIELD(crystal);
        FIELD(crystalCharge);
        FIELD(crown);
        FIELD(startTime);
        FIELD(playedStartCutScene);
    }

    static void Each(RecordOf<SugorokuData> auto& record, auto visit) {
        FIELD(sugorokuEvent);
        FIELD(isPlay);
        // Read together with `isPlay` when the game resumes: only if both are true does `LoadFlow`
        // open the battle scene, and with `isPlay` alone it opens the menu.
        FIELD(isBattle);
        FIELD(isStartup);
        FIELD(isCharaFlip);
        FIELD(isCharaDirectionLeft);
        FIELD(questId);
        FIELD(chapterId);
        FIELD(questLevel);
        FIELD(sugorokuPosX);
        FIELD(sugorokuPosY);
        FIELD(party);
        FIELD(clearCutSceneID);
        FIELD(startTime);
        FIELD(moveCount);
        FIELD(randomize);
        FIELD(eventStep);
        FIELD(cutSceneId);
        FIELD(cutSceneStep);
        FIELD(cutSceneEventStep);
        FIELD(cutScenePlayIndex);
        FIELD(cutSceneBattleEnemyId);
        FIELD(cutSceneBattleLoseSubId);
        FIELD(cutSceneCommand);
        FIELD(direction);
        FIELD(battleResult);
    }

    static void Each(RecordOf<UnlockFigureData> auto& record, auto visit) { FIELD(unlockFigures); }

    static void Each(RecordOf<UnlockFigureLevelData> auto& record, auto visit) {
        FIELD(figureId);
        FIELD(unlocked);
        FIELD(isNew);
        FIELD(unlockedEquipLevel);
    }

    static void Each(RecordOf<CharacterDataList> auto& record, auto visit) { FIELD(characterData); }

    static void Each(RecordOf<CharacterData> auto& record, auto visit) {
        FIELD(characterId);
        FIELD(hp);
        FIELD(maxHp);
        FIELD(mp);
        FIELD(maxMp);
        FIELD(bonusHp);
        FIELD(bonusMp);
        FIELD(rank);
        FIELD(addRank);
        FIELD(cost);
        FIELD(exp);
        FIELD(isNew);
        FIELD(currentTroopIndex);
        // The five troops are separate members, the first without a number in its key. After a
        // load, `Adopt` runs `InitTroop` on each character of the live save.
        FIELD(troopData);
        FIELD(troopData2);
        FIELD(troopData3);
        FIELD(troopData4);
        FIELD(troopData5);
    }

    template <RecordOf<EnemyCharacterData> Enemy>
    static void Each(Enemy& record, auto visit) {
        using Base = std::conditional_t<std::is_const_v<Enemy>, const CharacterData, CharacterData>;
        // The cast is needed because `RecordOf` demands the exact type: without it the call would
        // pick this same overload and recurse without end. `Base` takes over the constness of
        // `Enemy`. The base's members land in the same object, ahead of `enemyMasterId`. `visit`
        // is passed by value, so state that a visitor has to keep across this call must be held by
        // reference.
        Each(static_cast<Base&>(record), visit);
        FIELD(enemyMasterId);
    }

    static void Each(RecordOf<TroopData> auto& record, auto visit) {
        FIELD(troopName);
        FIELD(troopData);
    }

    static void Each(RecordOf<TroopFigureData> auto& record, auto visit) {
        FIELD(figureId);
        FIELD(figureCount);
        FIELD(equipId);
    }

    static void Each(RecordOf<ItemDataList> auto& record, auto visit) { FIELD(itemDataList); }

    static void Each(RecordOf<ItemData> auto& record, auto visit) {
        FIELD(itemId);
        FIELD(count);
        // False throughout in a file written while saving is locked, since `Clone` clears it for
        // items and equipment.
        FIELD(isNew);
    }

    static void Each(RecordOf<EquipDataList> auto& record, auto visit) { FIELD(equipDataList); }

    static void Each(RecordOf<EquipData> auto& record, auto visit) {
        FIELD(equipId);
        FIELD(enhance);
        FIELD(maxEnhance);
        FIELD(enhanceParam);
        FIELD(isNew);
    }

    static void Each(RecordOf<QuestDataList> auto& record, auto visit) {
        FIELD(questData);
        FIELD(playedCutSceneDataList);
        FIELD(tmpQuestData);
    }

    static void Each(RecordOf<QuestData> auto& record, auto visit) {
        FIELD(questId);
        FIELD(questLevel);
        FIELD(clearCount);
        FIELD(isNew);
        FIELD(panelInfo);
        FIELD(getItemList);
        FIELD(playedCutSceneDataList);
    }

    static void Each(RecordOf<QuestPanelInfo> auto& record, auto visit) {
        FIELD(x);
        FIELD(y);
        FIELD(Value);
        FIELD(Count);
    }

    static void Each(RecordOf<QuestGetItem> auto& record, auto visit) {
        FIELD(itemType);
        FIELD(itemId);
    }

    static void Each(RecordOf<PlayedCutSceneData> auto& record, auto visit) {
        FIELD(cutSceneId);
        FIELD(cutScenePlayCount);
    }

    static void Each(RecordOf<QuestInfoList> auto& record, auto visit) { FIELD(questInfo); }

    static void Each(RecordOf<QuestInfo> auto& record, auto visit) {
        FIELD(questId);
        FIELD(crownCount);
        FIELD(clearCount);
        FIELD(bitData);
        FIELD(isNew);
    }

    static void Each(RecordOf<ChapterDataList> auto& record, auto visit) { FIELD(chapterDataList); }

    static void Each(RecordOf<ChapterData> auto& record, auto visit) {
        FIELD(chapterId);
        FIELD(crownCount);
        FIELD(isNew);
        FIELD(isDispStartChapter);
    }

    static void Each(RecordOf<BattleData> auto& record, auto visit) {
        FIELD(characterId);
        FIELD(troopIndex);
        FIELD(enemyHp);
        FIELD(isBoss);
        FIELD(trend);
        FIELD(panelObject);
        FIELD(enemyCharacterData);
        FIELD(gotItems);
        FIELD(stealGold);
        FIELD(currentPanelID);
        // Expands to `record.record`: the first is the parameter, the second the battle's member
        // of that name.
        FIELD(record);
        FIELD(tips);
    }

    static void Each(RecordOf<RankList> auto& record, auto visit) { FIELD(list); }

    static void Each(RecordOf<KeyVal> auto& record, auto visit) {
        FIELD(Key);
        FIELD(Value);
    }

    static void Each(RecordOf<BattleRecord> auto& record, auto visit) {
        FIELD(totalDamage);
        FIELD(totalCombo);
        FIELD(totalComboGaugeMax);
        FIELD(totalCritical);
        FIELD(totalChest);
        FIELD(totalUseMagic);
        FIELD(totalAttackDodge);
    }

    static void Each(RecordOf<OptionData> auto& record, auto visit) {
        FIELD(bgmVolume);
        FIELD(seVolume);
        FIELD(filter);
        // Set in memory once an upload has finished, so the uploaded file still holds the code
        // before it; the new one reaches the file with the next `Save`.
        FIELD(prevSave);
    }

    static void Each(RecordOf<AchievementData> auto& record, auto visit) { FIELD(data); }

    static void Each(RecordOf<AchievementDetailData> auto& record, auto visit) {
        FIELD(goalType);
        FIELD(level);
        FIELD(value);
        FIELD(getItem);
        FIELD(getFlag);
        FIELD(getLevel);
        FIELD(lastFlag);
    }

    static void Each(RecordOf<CutSceneFlagData> auto& record, auto visit) { FIELD(flag); }

    static void Each(RecordOf<CutSceneFlagInfo> auto& record, auto visit) {
        FIELD(name);
        FIELD(value);
    }

    // `AchievementData` uses the key `data` as well; they don't clash, as each sits inside its own
    // object.
    static void Each(RecordOf<TutorialData> auto& record, auto visit) { FIELD(data); }
};

#undef FIELD

}  // namespace Ombrisel2
