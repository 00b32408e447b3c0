#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace baseball {

// The baseball game's constants and the run-time choices that scene changes pass on. Static
// members only; the constants never change, the choices start at their values below each run.
class GlobeData {
 public:
  // Run-time choices.
  // The shell has not yet finished its first start of this run; the shell clears it.
  static inline bool isFirst = true;
  // The scene "loading" opens: 0 "menu" (the career shell), 1 "main" (a match), 2 "main1" (the
  // batting challenge). Every caller that leaves a scene through "loading" sets it.
  static inline int nextScene = 0;
  // The shell's first menu: 0 main, 1 play, 2 season, 3 cup.
  static inline int nextMenu = 0;
  // Uniform art ids of the two sides of the current match, written when the figures are dressed.
  static inline int UniformHomeID = 0;
  static inline int UniformVisitingID = 0;

  // The user's team name: a team whose UserName equals it is the user's.
  static inline const std::string UserName = "Dallas Giants";

  // Uniform art ids of the two sides and the bat of the batting challenge when it runs without
  // the root object.
  static constexpr int UniformDefault1 = 9;
  static constexpr int UniformDefault2 = 10;
  static constexpr int BatDefault = 2;

  // Bone paths inside the player model, used to pose the catcher.
  static inline const std::string LeftKneeBone = "PlayerModelInfo(Clone)/man/Root_M/Hip_L/Knee_L";
  static inline const std::string RightKneeBone = "PlayerModelInfo(Clone)/man/Root_M/Hip_R/Knee_R";
  static inline const std::string ChestBone =
      "PlayerModelInfo(Clone)/man/Root_M/BackA_M/BackB_M/Chest_M";

  // Size of one target unit of the pitching box and of the batting box, across and up.
  static constexpr float fThrowX = 35;
  static constexpr float fThrowY = 50;
  static constexpr float fHitX = 40;
  static constexpr float fHitY = 57;

  // Full, half and empty star sprites of the star ratings.
  static inline const std::string spriteNameSolidStar = "qiudui_xingxing_hei";
  static inline const std::string spriteNameMidStar = "qiudui_xingxing_banke";
  static inline const std::string spriteNameHollowStar = "qiudui_xingxing_bai";

  // Uniforms and bats in the shop; the career's owned flags have one place more (index = id).
  static constexpr int ClothNum = 11;
  static constexpr int BatNum = 11;
  // Highest coach upgrade level.
  static constexpr int UpgradeLevel = 20;
  // Highest user level: from it on the level table gives no tasks.
  static constexpr int MaxLevel = 50;

  // Logo sprite of each coach upgrade id 1..9 (index id - 1).
  static constexpr std::array<std::string_view, 9> spriteNameUpgradeLogo = {
      "daji",      "sudu",        "liliang",      "toushou",      "toushouzhishi",
      "bushou",    "neiyexunlian", "waiyexunlian", "waiyeshou"};
  // Sprite of each supply id 1..3: inning ticket, heat wrap, functional drink.
  static constexpr std::array<std::string_view, 3> spriteNameBoosts = {"bisaijuan", "bingdai",
                                                                       "kele"};

  // Spans in 100-nanosecond ticks.
  static constexpr int64_t dayTime = 864'000'000'000;
  // Six hours: the time of day at which the free-agent offer is renewed.
  static constexpr int64_t freeTime = 216'000'000'000;
  static constexpr int64_t hourTime = 36'000'000'000;
  static constexpr int64_t weekTime = 6'048'000'000'000;

  // The positions each roster slot 0..21 accepts (EPlayerPosition flags): a player fits a slot
  // when the mask AND his position is not 0.
  static constexpr std::array<int, 22> RosterPositionNum = {
      1,    2,    4,    8,    16,   288,  320,   384,   1023,  1023,  1023,
      1023, 1024, 1024, 1024, 1024, 1024, 14336, 14336, 14336, 14336, 14336};

  // Free-agent prices in gems and in money, index 10 - star rating.
  static constexpr std::array<int, 9> FreePlayerGemPrice = {2000, 1000, 500, 200, 100,
                                                            25,   12,   5,   2};
  static constexpr std::array<int, 9> FreePlayerMoneyPrice = {400000, 200000, 100000, 40000, 20000,
                                                              5000,   2400,   1000,   400};

  // The long season's 30 game days, the month and day of each calendar step, and the wins
  // needed in each play-off round.
  static constexpr std::array<int, 30> SeasonSchedule = {0, 0, 0, 1, 2, 1, 0, 1, 0, 0,
                                                         1, 2, 1, 2, 1, 2, 1, 2, 1, 0,
                                                         1, 0, 1, 0, 1, 2, 0, 1, 0, 0};
  static constexpr std::array<int, 39> SeasonMonth = {4, 4, 4,  4,  5,  5,  5,  5,  5,  6,
                                                      6, 6, 6,  6,  7,  7,  7,  7,  7,  8,
                                                      8, 8, 8,  8,  9,  9,  9,  9,  9,  10,
                                                      10, 10, 10, 10, 10, 10, 10, 10, 10};
  static constexpr std::array<int, 39> SeasonDay = {10, 17, 20, 24, 1,  8,  15, 22, 29, 2,
                                                    5,  12, 19, 26, 3,  10, 17, 24, 31, 3,
                                                    7,  14, 21, 28, 4,  11, 15, 18, 25, 2,
                                                    4,  6,  8,  10, 12, 14, 17, 20, 23};
  static constexpr std::array<int, 4> FinalGameNum = {0, 2, 2, 2};
  // The short season's 8 game days, its play-off wins and its calendar steps.
  static constexpr std::array<int, 8> SeasonShortSchedule = {0, 1, 0, 2, 1, 0, 2, 0};
  static constexpr std::array<int, 4> FinalShortGameNum = {0, 1, 1, 1};
  static constexpr std::array<int, 11> ShortDateNum = {1, 6, 13, 17, 20, 22, 25, 29, 31, 32, 33};

  // Gem price of the first, second and third retry of a lost season stage or cup round.
  static constexpr std::array<int, 3> resetGem = {2, 5, 10};
  // Gem price of raising the field to the next level, and the gems it yields a day, by level.
  static constexpr std::array<int, 10> fieldGem = {0, 40, 100, 160, 240, 360, 520, 1060, 1860, 2560};
  static constexpr std::array<int, 11> fieldGet = {0, 2, 5, 8, 12, 18, 26, 53, 93, 128, 160};
  // End-of-game money bonus by difficulty.
  static constexpr std::array<int, 9> GameDiffcultRewradNum = {0, 10, 12, 14, 16, 18, 20, 22, 24};
  // The extra play-off prize by season difficulty 1..8 (row difficulty - 1): the chances of a
  // draft pick of pack 1, 2 and 3, a heat wrap and a functional drink.
  static constexpr std::array<std::array<float, 5>, 8> PlayoffsRewardProb = {{
      {0.01f, 0.1f, 0.3f, 0.29f, 0.3f},
      {0.015f, 0.12f, 0.29f, 0.283f, 0.292f},
      {0.02f, 0.14f, 0.28f, 0.276f, 0.284f},
      {0.025f, 0.16f, 0.27f, 0.269f, 0.276f},
      {0.03f, 0.18f, 0.26f, 0.262f, 0.268f},
      {0.035f, 0.2f, 0.25f, 0.255f, 0.26f},
      {0.04f, 0.22f, 0.24f, 0.248f, 0.252f},
      {0.045f, 0.24f, 0.23f, 0.241f, 0.244f},
  }};
  // Star-sum thresholds of the trade of inactive players.
  static constexpr std::array<int, 4> InactivePlayerStarNum = {100, 50, 30, 10};
  // User level needed for coach upgrade level n, index n.
  static constexpr std::array<int, 21> UnlockUpgradeLevel = {0,  0,  0,  9,  12, 15, 17,
                                                             19, 21, 24, 26, 29, 31, 34,
                                                             36, 39, 41, 44, 46, 48, 50};
  // Gem price of skipping one level-task condition.
  static constexpr int SkipGem = 5;

  // The seven-day daily bonus, one row per week 0..3: each day's reward type, id and amount
  // (RewardData: 0 item, 1 draft pick, 2 gems, 3 money).
  static constexpr std::array<std::array<int, 7>, 4> dailyBonusType = {{
      {3, 1, 3, 0, 3, 2, 1},
      {3, 1, 3, 0, 3, 2, 1},
      {3, 1, 3, 0, 3, 2, 1},
      {3, 1, 3, 1, 3, 2, 1},
  }};
  static constexpr std::array<std::array<int, 7>, 4> dailyBonusID = {{
      {0, 4, 0, 1, 0, 0, 3},
      {0, 4, 0, 3, 0, 0, 3},
      {0, 4, 0, 2, 0, 0, 3},
      {0, 4, 0, 3, 0, 0, 2},
  }};
  static constexpr std::array<std::array<int, 7>, 4> dailyBonusNum = {{
      {500, 1, 1000, 1, 2000, 15, 1},
      {500, 1, 1000, 1, 2000, 15, 1},
      {500, 1, 1000, 1, 2000, 15, 1},
      {500, 1, 1000, 1, 2000, 15, 1},
  }};

  // The loading tips: title and text at the same index.
  static constexpr std::array<std::string_view, 30> tipsTitile = {
      "CANNOT USE ACE?",
      "WANNA SKIP A GAME?",
      "LOW ON PITCHER'S STAMINA?",
      "STRENGTH TEAM",
      "HIT - FOR BATTER",
      "POWER - FOR BATTER",
      "SPEED - FOR BATTER",
      "STUFF - FOR PITCHER",
      "ARM - FOR PITCHER",
      "CONTROL - FOR PITCHER",
      "ACE PITCHER",
      "GAME DIFFICULTY",
      "HOW TO GET CUP REWARDS?",
      "FUNCTION LOCKED?",
      "HOW TO LEVEL UP",
      "HITTING COACH",
      "BASE COACH",
      "TRAINNER",
      "PITCHING COACH",
      "PITCH CALLING",
      "CATCHER ARMS",
      "INFIELD HANDS",
      "OUTFIELD HANDS",
      "OUTFIELD ARMS",
      "NEW BATS",
      "BAT HINT",
      "PITCH HINT",
      "PITCH TYPE",
      "WILD PITCH",
      "HIT BY PITCH",
  };
  static constexpr std::array<std::string_view, 30> tipsStr = {
      "A heat wrap lets your ACE pitcher joining the game right now!",
      "An inning ticket lets you play a season/cup game automatically with 200% coin.",
      "A functional drink recovers a fading pitcher's abilities.",
      "You can strength your team through drafting and upgrading coach levels.",
      "This is their ability to make contact to have a chance at getting on base.",
      "This is their ability to get extra base hits.",
      "This is their ability to get to the next base quickly.",
      "This is how hard it is to make contact.",
      "This is how hard they throw the ball.",
      "This is how accurate their pitches are.",
      "Your first position start pitcher, he always is the best SP.",
      "There are 8 difficulties in game, and system will adjust the difficulty automatically.",
      "After winning the championship of a cup, you can get the rewards.",
      "Some function will be unlock in specific level, like SEASON was unlock in level 2.",
      "Meet all the targets of current level. These targets are on the upper right corner L.",
      "Upgrade to help your batters get on base more often.",
      "Upgrade to help your team get more steal and take extra bases.",
      "Upgrade to increase your offensive power so you get more extra base hits.",
      "Upgrade to help your pitches get outs more easily.",
      "Upgrade which increases your strikeouts.",
      "Upgrade to your ability to pick off runners trying to steal bases.",
      "Upgrade to reduce infield errors and botched grounders.",
      "Upgrade to reduce outfield errors and misplayed fly balls.",
      "Upgrade to your outfielders' arm strength so they can catch more runners.",
      "Bat can increase the POWER and HIT abillities of all your batters. Get a new one!",
      "Pitchers will be tired after throwing many balls, catch the chance to beat them!",
      "Don't always try to throw ball on the same point, or batters will give you a lesson.",
      "Some pitch types are cool, but will cost more stamina. Like Knuckleball and Spitball.",
      "Sometimes pitchers may throw a wild pitch, maybe they feel angry?",
      "As a pitcher, if you aim at batter, you may send him to the base directly.",
  };

  // The start of the next day after t: T - (T mod dayTime) with T = t + dayTime, in signed 64-bit
  // arithmetic (so a negative time rounds toward zero, as the stored times always have).
  static int64_t StartOfNextDay(int64_t t);
};

}  // namespace baseball
