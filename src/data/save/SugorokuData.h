#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "data/global/Define.h"
#include "data/save/CharacterData.h"

namespace Ombrisel2 {

/// The run on a quest board: all that a battle, or a restart, needs in order to hand back to it.
struct SugorokuData {
    enum class SugorokuEventType { Event, Move };
    enum class Direction { None, TopLeft, TopRight, BottomLeft, BottomRight };
    enum class BattleResult { None = -1, Win, Lose, Draw };
    enum class CutSceneCommand { None, Battle };

    /// What the run does next.
    SugorokuEventType sugorokuEvent = SugorokuEventType::Event;
    bool isPlay = false;
    bool isBattle = false;
    /// Entered, but not yet started up.
    bool isStartup = false;
    bool isCharaFlip = false;
    bool isCharaDirectionLeft = false;
    int questId = 0;
    int chapterId = 0;
    int questLevel = 0;
    int sugorokuPosX = 0;
    int sugorokuPosY = 0;
    /// Character ids, the leader first; 0 is an empty place.
    std::array<int, Define::maxPartyCharacter> party{};
    /// A cut scene that is left for the world map to play.
    int clearCutSceneID = 0;
    std::chrono::sys_seconds startTime{};
    int moveCount = 0;
    /// The run's seed.
    int randomize = 0;
    /// Where the board's event in progress resumes.
    int eventStep = 0;
    int cutSceneId = 0;
    int cutSceneStep = 0;
    int cutSceneEventStep = 0;
    /// The line at which a cut scene asked for a battle, and goes on after a win.
    int cutScenePlayIndex = 0;
    int cutSceneBattleEnemyId = 0;
    /// The section at which it goes on otherwise.
    int cutSceneBattleLoseSubId = 0;
    CutSceneCommand cutSceneCommand = CutSceneCommand::None;
    Direction direction = Direction::None;
    BattleResult battleResult = BattleResult::Win;

    /// Begins a run: a new seed, no moves and no cut scene.
    void InitializeStartup();

    /// An integer in [min, max) that is the same for one `addSeed` throughout the live run. It re-seeds the
    /// game's generator, whose later draws go on from there.
    static int RandomRange(int addSeed, int min, int max);
    /// The number that `RandomRange` gives for this run, which need not be the live one, leaving the game's
    /// generator as it is.
    int DrawOfRun(int addSeed, int min, int max) const;
    /// A cell's roll in [0, 100).
    static int GetEnemyRand(int x, int y);

    /// The party's records in the live save, without the empty places.
    std::vector<CharacterData*> GetCharacterData() const;
    /// Null for an empty place.
    CharacterData* GetPartyCharacterData(int index) const;
    CharacterData* GetLeaderCharacterData() const { return GetPartyCharacterData(0); }
    std::optional<int> FindIndexCharacterInParty(int characterId) const;
};

}  // namespace Ombrisel2
