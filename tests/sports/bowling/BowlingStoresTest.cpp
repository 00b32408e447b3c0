/*
 * Checks the values that the statistics and the game preferences keep in sv::Prefs, along with the
 * static fields that sit beside that store. Each test starts from an emptied store, calls the
 * setters, and reads back through the getters or directly by key. Some tests write raw values
 * first, to reach states such as a full counter without playing that many games.
 */
#include <gtest/gtest.h>

#include "platform/prefs/Prefs.h"
#include "sports/bowling/GamePreference.h"
#include "sports/bowling/StatisticsPreference.h"

namespace bowling {
namespace {

using Stats = StatisticsPreference;
using Game = GamePreference;

class BowlingStoresTest : public ::testing::Test {
 protected:
  BowlingStoresTest() {
    sv::Prefs::DeleteAll();
    // DeleteAll empties the store only. Statics outlive a test, so they are reset by hand or one
    // test's values would reach the next.
    Stats::fiveValue = -1;
    Game::musicVolume = Game::soundVolume = 0;
  }
  ~BowlingStoresTest() override { sv::Prefs::DeleteAll(); }
};

TEST_F(BowlingStoresTest, ScoresAndRecordsAcrossGames) {
  EXPECT_EQ(Stats::getAverageScore(), 0) << "no games yet";
  for (int score : {120, 187, 95}) Stats::addScore(score);
  EXPECT_EQ(Stats::getBestScore(), 187);
  EXPECT_EQ(Stats::getAverageScore(), 134);
  // Overwrites the three games added above, so the average comes from these two entries alone: 250
  // / 3 = 83.33, shown as 83.
  sv::Prefs::SetInt(Stats::PLAYED_TIMES, 3);
  sv::Prefs::SetInt(Stats::TOTAL_SCORE, 250);
  EXPECT_EQ(Stats::getAverageScore(), 83) << "truncated";

  // The "most" and "consecutive" setters keep the larger value, so 2 after 5 changes nothing,
  // while the global score below is a sum.
  Stats::setMostStrike(5);
  Stats::setMostStrike(2);
  EXPECT_EQ(Stats::getMostStrike(), 5);
  Stats::setConsecutiveSpare(1);
  Stats::setConsecutiveSpare(4);
  EXPECT_EQ(Stats::getConsecutvieSpare(), 4);
  EXPECT_EQ(Stats::getMostGutter(), 0);

  Stats::addGlobalScore(100);
  Stats::addGlobalScore(87);
  EXPECT_EQ(Stats::getGlobalScore(), 187);
}

// Statistics stored at the limits hold there: a game adds nothing beyond them, and an
// impossible count of games shows no average.
TEST_F(BowlingStoresTest, StatisticsAtTheLimitsHold) {
  sv::Prefs::SetInt(Stats::PLAYED_TIMES, 2147483647);
  sv::Prefs::SetInt(Stats::TOTAL_SCORE, 2147483647);
  Stats::addScore(120);
  EXPECT_EQ(sv::Prefs::GetInt(Stats::PLAYED_TIMES), 2147483647);
  EXPECT_EQ(sv::Prefs::GetInt(Stats::TOTAL_SCORE), 2147483647);
  // The lowest int divided by -1 does not fit in an int, so the count has to be rejected before
  // any division.
  sv::Prefs::SetInt(Stats::PLAYED_TIMES, -1);
  sv::Prefs::SetInt(Stats::TOTAL_SCORE, -2147483647 - 1);
  EXPECT_EQ(Stats::getAverageScore(), 0);
}

TEST_F(BowlingStoresTest, TheRatingPromptIsDueOnlyForANewPlayer) {
  EXPECT_TRUE(Stats::GetFiveStar());
  Stats::SaveFiveStar();
  EXPECT_FALSE(Stats::GetFiveStar());
  EXPECT_EQ(sv::Prefs::GetInt(Stats::Five_Star_Tips), 1);

  sv::Prefs::DeleteAll();
  Stats::fiveValue = -1;
  sv::Prefs::SetInt(Stats::PLAYED_TIMES, 4);
  EXPECT_FALSE(Stats::GetFiveStar()) << "games recorded before the prompt existed";
  EXPECT_EQ(sv::Prefs::GetInt(Stats::Five_Star_Tips), 1);
}

TEST_F(BowlingStoresTest, TheTwoVolumeDefaultsDisagree) {
  EXPECT_FLOAT_EQ(Game::getGameMusicVolume(), 0.4f);
  EXPECT_FLOAT_EQ(Game::getGameSoundVolume(), 0.5f);
  EXPECT_EQ(Game::soundVolume, 0) << "the getters leave the statics alone";
  // With nothing stored, refreshVolumes fills in its own defaults, 0.8 for sound and 0.5 for
  // music, where the getters gave 0.5 and 0.4.
  Game::refreshVolumes();
  EXPECT_FLOAT_EQ(Game::soundVolume, 0.8f);
  EXPECT_FLOAT_EQ(Game::musicVolume, 0.5f);

  Game::setGameMusicVolume(0.05f);
  EXPECT_FLOAT_EQ(Game::musicVolume, 0.05f);
  EXPECT_FLOAT_EQ(Game::getGameMusicVolume(), 0.05f);
}

TEST_F(BowlingStoresTest, ThemeBallAndPlayCount) {
  EXPECT_EQ(Game::getSceneId(), 2);
  Game::setSceneId(5);
  Game::setBallTextureId(5, 3);
  EXPECT_EQ(Game::getSceneId(), 5);
  EXPECT_EQ(sv::Prefs::GetInt("ball_texture_id5"), 3);
  EXPECT_EQ(Game::getBallTextureId(2), 0);

  Game::updatePlayTimes();
  EXPECT_EQ(Game::getPlayTimes(), 1);
  EXPECT_NE(std::string(Game::PLAY_TIMES), Stats::PLAYED_TIMES);
  // The count stops at 1000: 999 rises to it and 1000 stays.
  for (int stored : {999, 1000}) {
    sv::Prefs::SetInt(Game::PLAY_TIMES, stored);
    Game::updatePlayTimes();
    EXPECT_EQ(Game::getPlayTimes(), 1000);
  }
  EXPECT_EQ(Game::getLastShowRateTime(), 0);
  Game::refreshLastRateTime();
  EXPECT_GE(Game::getLastShowRateTime(), 1);
  EXPECT_LE(Game::getLastShowRateTime(), 31);
}

}  // namespace
}  // namespace bowling
