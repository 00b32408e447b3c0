#include <algorithm>
#include <cmath>

#include "baseball/field/Ballpark.h"
#include "baseball/field/CameraManagerBaseBall.h"
#include "platform/core/Transform.h"
#include "tests/baseball/match/driver/MatchFixture.h"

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

// How far the point lies outside the park (0 inside): behind the foul walls round home plate,
// 18 units back, or beyond the outfield wall at its bearing.
float OutsideThePark(const sv::Vector3& at) {
  constexpr float kBehindHome = 18;
  const float bearing = std::clamp(std::atan2(at.z, at.x) * 57.29578f, 0.0f, 90.0f);
  const float out = std::hypot(at.x, at.z) - Ballpark::WallDistance(bearing);
  return std::max({0.0f, -kBehindHome - at.x, -kBehindHome - at.z, out});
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
      if (OutsideThePark(eye) > worst) {
        worst = OutsideThePark(eye);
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
