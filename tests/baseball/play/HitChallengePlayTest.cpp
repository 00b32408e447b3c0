#include <cmath>

#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/ui/LoadingSceneBuilder.h"
#include "baseball/play/UIPlayingChallenge.h"
#include "hub/ChainProgress.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui2d/UILabel.h"
#include "tests/baseball/play/ChallengeFixture.h"

namespace baseball::test {
namespace {

using ChallengePlay = ChallengeFixture;

TEST_F(ChallengePlay, LevelFromTheStoreSetsTheLabels) {
  Open(3);
  EXPECT_EQ(game().TargetScore, 3000);
  EXPECT_EQ(game().challengeBall, 13);
  EXPECT_EQ(game().TargetTxt->text(), "TARGET : 3000");
  EXPECT_EQ(game().TimeTxt->text(), "BALL : 13");
  EXPECT_EQ(game().GameTargetTxt->text(), "3000");
  EXPECT_EQ(sv::Physics::gravity(), sv::Vector3(0, -9.81f, 0));
}

// A tap at the right moment meets the pitch; the batted ball flies, lands and scores by its
// carry and the streak; the next pitch comes 2 s after the landing.
// The start panel and the bar count the same seven pitches, and the first of them leaves the
// pitcher's hand once the panel has gone.
TEST_F(ChallengePlay, TheFirstPitchComesOnceTheStartPanelHasGone) {
  Open();
  const DialogChallenge& d = *game().dialogChallenge;
  EXPECT_TRUE(d.dialogStart->activeSelf());
  EXPECT_EQ(game().TimeTxt->text(), "BALL : 7");
  EXPECT_EQ(game().CurrentTimeTxt->text(), "7");
  app.StepSeconds(DialogChallenge::kStartShown - 0.1f);
  EXPECT_TRUE(d.dialogStart->activeSelf());
  EXPECT_EQ(game().CurrentTimeTxt->text(), "7");
  ASSERT_TRUE(UntilRelease());
  EXPECT_FALSE(d.dialogStart->activeSelf());
}

// A pitch that goes by unhit ends the streak of the hit before it.
TEST_F(ChallengePlay, APitchThatGoesByEndsTheStreak) {
  Open();
  ASSERT_TRUE(HitNextPitch());
  ASSERT_TRUE(UntilState(State::hitLand));
  ASSERT_EQ(game().hitStreakNum, 1) << "the timed swing went foul";
  ASSERT_TRUE(UntilRelease());
  ASSERT_TRUE(UntilRelease());
  EXPECT_EQ(game().hitStreakNum, 0);
}

TEST_F(ChallengePlay, TimedSwingHitsAndScoresTheCarry) {
  Open();
  ASSERT_TRUE(HitNextPitch());
  ASSERT_TRUE(UntilState(State::hitInAir, 1));
  app.Step();
  EXPECT_TRUE(game().DisMeter->activeSelf());
  EXPECT_FALSE(game().TutorialText->activeSelf());
  ASSERT_TRUE(UntilState(State::hitLand));
  const int expected =
      game().isHit ? HitChallenge::GetScore(1, game().fDistance, game().isHomeRun) : 0;
  EXPECT_EQ(game().hitScore, expected);
  EXPECT_EQ(game().hitStreakNum, game().isHit ? 1 : 0);
  EXPECT_EQ(game().dialogChallenge->labelScore->text(), std::to_string(expected));
  EXPECT_GE(game().fDistance, 50);
  EXPECT_LE(game().fDistance, 120);
  const int left = game().challengeBall;
  app.StepSeconds(1.9f);
  EXPECT_EQ(game().state, State::hitLand);
  ASSERT_TRUE(UntilRelease());
  EXPECT_EQ(game().challengeBall, left - 1);
}

TEST_F(ChallengePlay, SwingsAtMostOnceASecond) {
  Open();
  ASSERT_TRUE(UntilRelease());
  auto& screen = *game().screen;
  Swing();
  app.Step();
  const float lock = screen.hitTime;
  EXPECT_GT(lock, 0.9f);
  app.StepSeconds(0.5f);
  Swing();
  app.Step();
  EXPECT_LT(screen.hitTime, lock - 0.4f);  // the second tap did not restart the lock
  app.StepSeconds(0.6f);
  Swing();
  app.Step();
  EXPECT_GT(screen.hitTime, 0.9f);
}

// Every pitch goes by: the streak is reported at each next pitch, and after the last the fail
// panel shows and the attempt is booked once.
TEST_F(ChallengePlay, MissingEveryPitchFailsOnce) {
  Open();
  const int money = career().money;
  ASSERT_TRUE(UntilState(State::gameOver, 60));
  EXPECT_TRUE(Failed());
  EXPECT_FALSE(Won());
  EXPECT_EQ(game().challengeBall, 0);
  EXPECT_TRUE(game().dialogChallenge->dialogEnd->activeSelf());
  EXPECT_EQ(TaskCount(ETask::ScoreInChallenge), 1);
  EXPECT_EQ(TaskCount(ETask::HitStreakInChallenge), 8);  // at each pitch, and at the end
  EXPECT_EQ(career().money, money);
  game().CheckGameOver();
  app.StepSeconds(6);
  EXPECT_EQ(TaskCount(ETask::ScoreInChallenge), 1);
  EXPECT_EQ(game().challengeBall, 0);
}

// The last pitch hit far: the check 2 s after it waits for the landing, which then counts.
TEST_F(ChallengePlay, LastPitchHitCountsOnceItLands) {
  Open();
  game().challengeBall = 1;
  game().HitRun = true;  // a long flight, well past the 2 s check
  ASSERT_TRUE(HitNextPitch());
  app.StepSeconds(2.2f);
  EXPECT_FALSE(game().Over());
  ASSERT_TRUE(UntilState(State::hitLand));
  const int scored = game().hitScore;
  ASSERT_TRUE(UntilState(State::gameOver, 3));
  EXPECT_GT(scored, 0);
  EXPECT_EQ(game().hitScore, scored);
  EXPECT_EQ(std::get<1>(tasks.back()), scored);
}

TEST_F(ChallengePlay, StartCheckingStillLetsTheLastPitchBeHit) {
  Open();
  game().StartChecking = true;
  game().challengeBall = 1;
  ASSERT_TRUE(HitNextPitch());
  EXPECT_FALSE(game().Over());
  ASSERT_TRUE(UntilState(State::hitLand));
  ASSERT_TRUE(UntilState(State::gameOver, 3));
}

// End checks: (score, pitches left) → nothing, a win with the celebration, or a fail; the
// first end books, later checks do nothing.
TEST_F(ChallengePlay, EndCheckOutcomesAreBookedOnce) {
  struct Row {
    int score, left;
    bool ends, wins;
  };
  for (const Row& row :
       {Row{1499, 3, false, false}, Row{1500, 3, true, true}, Row{1499, 0, true, false},
        Row{2000, 0, true, true}, Row{1600, -1, true, false}}) {
    Open();
    ASSERT_TRUE(UntilRelease());
    app.StepSeconds(1.5f);  // the pitch has gone by
    tasks.clear();
    game().hitScore = row.score;
    game().challengeBall = row.left;
    game().CheckGameOver();
    game().CheckGameOver();
    EXPECT_EQ(game().Over(), row.ends) << row.score << " with " << row.left << " left";
    EXPECT_EQ(Won(), row.ends && row.wins) << row.score;
    EXPECT_EQ(Failed(), row.ends && !row.wins) << row.score;
    EXPECT_EQ(Shown(game().particlework), row.ends && row.wins) << row.score;
    EXPECT_EQ(TaskCount(ETask::ScoreInChallenge), row.ends ? 1 : 0) << row.score;
  }
}

TEST_F(ChallengePlay, BookingKeepsTheBestAndPaysATenth) {
  struct Row {
    int record, score;
    bool newRecord;
  };
  for (const Row& row : {Row{1000, 1234, true}, Row{1234, 1234, false}, Row{2000, 1234, false}}) {
    Open();
    ASSERT_TRUE(UntilRelease());
    app.StepSeconds(1.5f);
    career().ChallengeRecrod = row.record;
    const int money = career().money;
    game().hitScore = row.score;
    game().challengeBall = 0;
    game().CheckGameOver();
    const DialogChallenge& d = *game().dialogChallenge;
    EXPECT_EQ(career().ChallengeRecrod, row.newRecord ? row.score : row.record);
    EXPECT_EQ(career().money, money + 123);
    EXPECT_EQ(d.labelScoreInEnd->text(), "1234");
    EXPECT_EQ(d.labelRewardNum->text(), "123");
    EXPECT_EQ(d.labelNewRecord->gameObject()->activeSelf(), row.newRecord) << row.record;
    EXPECT_EQ(d.labelRecordNum->gameObject()->activeSelf(), !row.newRecord) << row.record;
    if (!row.newRecord) EXPECT_EQ(d.labelRecordNum->text(), std::to_string(row.record));
    if (row.newRecord) {
      EXPECT_EQ(d.labelRecordUp->text(), "1234") << "the bar's BEST";
    }
  }
}

TEST_F(ChallengePlay, WithoutTheRootObjectTheEndStillShows) {
  Open();
  sv::Object::Destroy(AppManager::instance->gameObject());
  app.Step();
  ASSERT_FALSE(AppManager::instance);
  ASSERT_TRUE(UntilRelease());
  app.StepSeconds(1.5f);
  game().hitScore = 1800;
  game().challengeBall = 0;
  game().CheckGameOver();
  EXPECT_TRUE(Won());
  EXPECT_EQ(game().dialogChallenge->labelRewardNum->text(), "180");
}

TEST_F(ChallengePlay, NextRaisesTheLevelAndOpensTheGameAfter) {
  Open(2);
  sv::Time::SetTimeScale(0.0001f);
  game().dialogChallenge->next();
  app.Step();
  EXPECT_EQ(sv::Time::timeScale(), 1);
  EXPECT_EQ(sv::Prefs::GetInt(HitChallenge::kLevelKey), 3);
  EXPECT_EQ(game().dialogChallenge->currentScene + 2, 7);
}

// Played from the career's play menu, the win panel's button leads back to that menu through
// "loading": the chain's level, its progress and its next game are left alone.
TEST_F(ChallengePlay, FromTheCareerThePanelsLeadBackToItsPlayMenu) {
  sv::SceneManager::Register({-1, LoadingSceneBuilder::SceneName, LoadingSceneBuilder::Build,
                              sv::Orientation::Landscape});
  sv::Prefs::SetInt(hub::ChainProgress::kLevelName, 3);
  GlobeData::nextScene = HitChallenge::kCareerScene;
  Open(2);
  ASSERT_TRUE(UntilRelease());
  app.StepSeconds(1.5f);
  game().hitScore = 5000;
  game().challengeBall = 0;
  game().CheckGameOver();
  ASSERT_TRUE(Won());
  sv::Transform* next = hub::MainCanvasScript::instance->LevelComplete->transform()->Find(
      "Window/NextButton");
  ASSERT_TRUE(next);
  next->gameObject()->GetComponent<sv::Button>()->onClick.Invoke();
  app.Step(3);
  EXPECT_EQ(sv::SceneManager::GetActiveScene().name(), "loading");
  EXPECT_EQ(GlobeData::nextScene, 0);
  EXPECT_EQ(GlobeData::nextMenu, HitChallenge::kPlayMenu);
  EXPECT_EQ(sv::Prefs::GetInt(HitChallenge::kLevelKey), 2);
  EXPECT_EQ(sv::Prefs::GetInt(hub::ChainProgress::kLevelName), 3);
  GlobeData::nextMenu = 0;
}

// Both ways out of the pause run at full speed again; HOME heads for the career menus.
TEST_F(ChallengePlay, PauseSlowsAndBothWaysOutRestore) {
  Open();
  for (const char* way : {"DialogPause.ResumeAction", "DialogPause.HomeAction"}) {
    GlobeData::nextScene = 2;
    app.Tap({480 - 260, 270 + 170});
    app.Step();
    EXPECT_FLOAT_EQ(sv::Time::timeScale(), 0.0001f) << way;
    EXPECT_TRUE(app.Call(way));
    app.Step();
    EXPECT_EQ(sv::Time::timeScale(), 1) << way;
    app.StepSeconds(1.1f);  // the tap guard lets the next tap through
  }
  EXPECT_EQ(GlobeData::nextScene, 0);
  GlobeData::nextMenu = 0;
}

}  // namespace
}  // namespace baseball::test
