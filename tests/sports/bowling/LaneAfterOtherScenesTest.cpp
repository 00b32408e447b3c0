#include <gtest/gtest.h>

#include "hub/HandOffs.h"
#include "platform/physics/Rigidbody.h"
#include "sports/soccer/FreeKickScene.h"
#include "sports/soccer/ShootOutScene.h"
#include "tests/sports/bowling/LaneFixture.h"

namespace bowling::test {
namespace {

// The throw is a force given for one physics step, so a step length left behind by an
// earlier game would change how fast the same flick sends the ball.
class LaneAfterOtherScenes : public LaneTest {
 protected:
  float SpeedOfOneFlick() {
    Enter();
    FullPower();
    t.StepSeconds(0.3f);
    return ball().velocity().magnitude();
  }
};

TEST_F(LaneAfterOtherScenes, TheSameFlickGivesTheSameSpeedAfterTheSoccerGames) {
  const float fresh = SpeedOfOneFlick();
  ASSERT_GT(fresh, 1.0f) << "the flick threw the ball";
  soccer::ShootOutScene::Register();
  soccer::FreeKickScene::Register();
  for (int game : {soccer::ShootOutScene::kGame, soccer::FreeKickScene::kGame}) {
    SCOPED_TRACE(game);
    ASSERT_TRUE(t.LoadScene(game));
    t.StepSeconds(1);
    EXPECT_NEAR(SpeedOfOneFlick(), fresh, fresh * 0.01f);
  }
  hub::HandOffs::Unregister(soccer::ShootOutScene::kGame);
  hub::HandOffs::Unregister(soccer::FreeKickScene::kGame);
}

}  // namespace
}  // namespace bowling::test
