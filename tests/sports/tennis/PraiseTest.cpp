/*
 * Checks which praise a shot's power picks, and that the praise shown for a serve goes away again.
 */
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "sports/tennis/EncouragingText.h"
#include "tests/sports/tennis/CourtFixture.h"

namespace tennis::test {
namespace {

TEST(Praise, TheLastStateWhoseMinimumThePowerExceeds) {
  EncouragingText praise;
  // The minimum itself is not enough: 0.2 still picks nothing, given as -1, while 0.21 picks state
  // 0. Likewise 0.95 stays with state 1 and 0.99 reaches state 2.
  praise.states = {{{"a"}, {}, 0.2f}, {{"b"}, {}, 0.6f}, {{"c"}, {}, 0.95f}};
  const std::pair<float, int> cases[] = {{0.1f, -1}, {0.2f, -1}, {0.21f, 0}, {0.6f, 0},
                                         {0.7f, 1}, {0.95f, 1}, {0.99f, 2}};
  for (const auto& [power, state] : cases) EXPECT_EQ(praise.Pick(power), state) << power;
}

TEST_F(CourtTest, AServeIsPraisedForAMoment) {
  Enter(3);
  ServeAfter(0.8f);
  t.StepSeconds(0.35f);
  const auto* praise = sv::GameObject::Find("Praise");
  ASSERT_TRUE(praise && praise->activeSelf());
  EXPECT_FALSE(praise->GetComponent<sv::Text>()->text().empty());
  t.StepSeconds(1.2f);
  EXPECT_FALSE(praise->activeSelf());
}

}  // namespace
}  // namespace tennis::test
