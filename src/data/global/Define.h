#pragma once

#include <array>
#include <optional>
#include <string>

/// The game's fixed numbers. The web addresses are build settings: see `GlobalSetting`.
namespace Ombrisel2::Define {

enum class Language { Japanese, English, zh_cn, zh_tw, fr, es, it, pt, de, ru, Max };
enum class URLType { PrivacyPolicy, TermsOfService, Survey, Contact, Review, QOPrivacyPolicy, Max };

/// A downloaded table that holds this anywhere is an error page.
inline constexpr char WWWErrorID[] = "Error:";

inline constexpr int maxPartyCharacter = 3;
inline constexpr int maxTroopCount = 5;
inline constexpr int maxFigureLevel = 9;
/// The element slots of a figure.
inline constexpr int maxFigureAttr = 3;
/// Also the number of levels of a quest.
inline constexpr int maxChapter = 9;
/// The troop-cost budget of a character before any growth.
inline constexpr int defaultCost = 30;

inline constexpr int maxEquipEnhance = 9;
/// The progress counters of a piece; also the first equipment slot whose rarity cap has to be bought.
inline constexpr int maxEquipParamNum = 2;
/// The equipment slots of a figure.
inline constexpr int maxFigureEquip = 10;
inline constexpr int maxFigureEquipMaxRarity = 5;
/// What one enhancement level adds to a positive modifier, by `EquipMaster::HendouType`.
inline constexpr std::array<float, 18> equipEnhanceParamPlus{0, 1, 1, 2, 1, 1, 1,    1, 1,
                                                             1, 1, 1, 1, 3, 3, 0.2f, 1, 3};
/// The same for a negative one.
inline constexpr std::array<float, 18> equipEnhanceParamMinus{0,  -0.4f, -0.4f, -1, -1, -1, -1, -1, -1,
                                                              -1, -1,    -1,    -1, -1, -1, -1, -1, -1};
/// The gold that raises a slot's rarity cap, by its present cap.
inline constexpr std::array figureEquipRarityPrice{500, 1000, 1500, 2000, 2500};
/// The surcharge on that price for each later slot, in percent.
inline constexpr int figureEquipRarityPriceRate = 20;

/// The weights of a board cell's three panel types, and of its three enemies.
inline constexpr std::array panelRate{60, 30, 10};
/// The weights of a quest's five ordinary treasures.
inline constexpr std::array treasureRate{36, 30, 20, 10, 4};
/// The weights of the kinds of chest in a battle.
inline constexpr std::array battleChestRate{33, 15, 5, 1};
/// The tickets that a quest costs, by `QuestMaster::QuestType`.
inline constexpr std::array questUseTicketCount{0, 1, 1, 1};
/// The ticket for level 1, by `QuestMaster::QuestType`; those of the higher levels follow it.
inline constexpr std::array questTicketItemIds{0, 1901, 2101, 1801};

inline constexpr float checkPointRecoverGoldRate = 1.0f;
/// The share of its hit points that an enemy regains before a rematch.
inline constexpr float rematchRecoverHP = 0.15f;
inline constexpr float criticalAddRate = 1.5f;

inline constexpr float defaultGameSpeed = 1.0f;
/// The seconds before the pop-up of a new chapter.
inline constexpr float newChapterWindowWait = 1.0f;
/// The seconds that a page of dialogue stays under fast-forward.
inline constexpr float cutSceneSkipTime = 0.5f;

/// Opens a link in the browser, from the set for the system's language (not the game's).
void OpenURL(URLType type);
/// Empty for a link that the build has not set.
const std::string& GetURL(URLType type);
/// The words of a page shipped with the game, for the game to show itself: its heading, then its paragraphs,
/// a blank line apart. None for a link that leads elsewhere, that the build has not set or that is missing.
std::optional<std::string> PageText(URLType type);

}  // namespace Ombrisel2::Define
