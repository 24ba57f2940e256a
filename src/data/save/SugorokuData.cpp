/*
 * Starts a board run, derives its repeatable random numbers from one seed and looks up its party.
 * Each draw adds the caller's number to the run's seed, so the result depends on those two and not
 * on how many draws came before. The party holds only ids; the records are fetched from the live
 * save on each call.
 */
#include "data/save/SugorokuData.h"

#include "core/util/ExMethod.h"
#include "data/global/GlobalData.h"
#include "engine/base/Random.h"

namespace Ombrisel2 {

void SugorokuData::InitializeStartup() {
    using namespace std::chrono;
    constexpr sys_days calendarStart = year{1} / January / 1;

    moveCount = 0;
    startTime = GlobalData::Get().Now();
    // With a present-day clock this is over 63 billion seconds, more than an int holds, so the
    // cast keeps the low 32 bits and the seed may be negative.
    randomize = static_cast<int>((startTime - calendarStart).count());

    cutSceneCommand = CutSceneCommand::None;
    cutSceneId = 0;
    cutSceneStep = 0;
    cutSceneEventStep = 0;
    cutScenePlayIndex = 0;
    cutSceneBattleEnemyId = 0;
    cutSceneBattleLoseSubId = 0;
}

int SugorokuData::RandomRange(int addSeed, int min, int max) {
    // Being static, this takes the seed of the live save's run, where `DrawOfRun` takes that of
    // its own object.
    Random::InitState(ExMethod::Sum(std::array{addSeed, LiveSave().sugorokuData.randomize}));
    return Random::Range(min, max);
}

int SugorokuData::DrawOfRun(int addSeed, int min, int max) const {
    return RandomGenerator(ExMethod::Sum(std::array{addSeed, randomize})).Range(min, max);
}

int SugorokuData::GetEnemyRand(int x, int y) {
    constexpr int enemySeeds = 999;
    return RandomRange(QuestMapMaster::IndexOf(x, y) + enemySeeds, 0, 100);
}

std::vector<CharacterData*> SugorokuData::GetCharacterData() const {
    std::vector<CharacterData*> members;
    for (int index = 0; index < Define::maxPartyCharacter; ++index) {
        if (CharacterData* member = GetPartyCharacterData(index)) members.push_back(member);
    }
    return members;
}

CharacterData* SugorokuData::GetPartyCharacterData(int index) const {
    if (index < 0 || index >= Define::maxPartyCharacter) return nullptr;
    return LiveSave().characterDataList.GetCharacterData(party[index]);
}

std::optional<int> SugorokuData::FindIndexCharacterInParty(int characterId) const {
    const auto found = std::ranges::find(party, characterId);
    // The test for 0 or less matters because an id of 0 would otherwise match the first empty
    // place.
    if (characterId <= 0 || found == party.end()) return std::nullopt;
    return static_cast<int>(found - party.begin());
}

}  // namespace Ombrisel2
