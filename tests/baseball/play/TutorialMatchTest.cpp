#include "baseball/field/Ballpark.h"
#include "baseball/field/CameraManagerBaseBall.h"
#include "platform/core/Transform.h"
#include "tests/baseball/play/MatchFixture.h"

namespace baseball::testing {
namespace {

// The first-play tutorial: the tap hint stops the first pitch near the plate and its
// SWING button hits the Double the tutorial promises, fair, with the screen's real swing lock.
// The user bats three pitches, the sides switch, he pitches one, and the last panel's button
// leaves for the career's play menu through "loading".
TEST_F(MatchSceneTest, TheTutorialSwitchesSidesAfterThreePitchesAndEndsAfterTheUsersFirstPitch) {
  StartTutorial();
  bool pitchedInTheBottom = false;
  bool doubled = false;
  ASSERT_TRUE(app->StepUntil([&] {
    if (driver && screen) player.Act(*screen, *driver);
    const GameData* game = AppManager::instance->ActiveGame.get();
    if (game && game->Scoreboard->InningHalf == EInningHalf::Bottom && player.pitches > 0) {
      pitchedInTheBottom = true;
    }
    if (game && game->Scoreboard->InningHalf == EInningHalf::Top &&
        game->Scoreboard->PlayerOnSecond != -1) {
      doubled = true;
    }
    return player.tutorialEnded;
  }, 300));
  EXPECT_TRUE(doubled) << "the guided swing's Double put the batter on second";
  EXPECT_TRUE(pitchedInTheBottom) << "the user pitched after the switch";
  EXPECT_EQ(AppManager::instance->ActiveGame->Scoreboard->Inning, 1);
  app->Step(3);
  EXPECT_EQ(sv::SceneManager::GetActiveScene().name(), "loading");
  EXPECT_FALSE(AppManager::instance->isTutorials);
  EXPECT_EQ(GlobeData::nextMenu, 1);
}

// The tutorial's guided swing: its follow camera trails the Double inside the park, every frame
// from the contact until the batter stands on second.
TEST_F(MatchSceneTest, TheTutorialsDoubleIsFollowedInsideThePark) {
  StartTutorial();
  float worst = 0;
  sv::Vector3 worstAt;
  ASSERT_TRUE(app->StepUntil([&] {
    if (driver && screen) player.Act(*screen, *driver);
    if (driver && driver->didHit && CameraManagerBaseBall::instance) {
      const sv::Vector3 eye = CameraManagerBaseBall::instance->transform()->position();
      const float outside = (Ballpark::KeepInside(eye, 0) - eye).magnitude();
      if (outside > worst) {
        worst = outside;
        worstAt = eye;
      }
    }
    const GameData* game = AppManager::instance->ActiveGame.get();
    return game && game->Scoreboard->PlayerOnSecond != -1;
  }, 120));
  EXPECT_EQ(worst, 0) << "the camera went to (" << worstAt.x << ", " << worstAt.y << ", "
                      << worstAt.z << ")";
}

}  // namespace
}  // namespace baseball::testing
