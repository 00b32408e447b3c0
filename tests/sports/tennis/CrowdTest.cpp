#include "platform/prefs/Prefs.h"
#include "sports/tennis/VisitorSpawner.h"
#include "tests/sports/tennis/CourtFixture.h"

namespace tennis::test {
namespace {

// 42 seats in the stands; the share filled grows with the match of the tournament.
TEST_F(CourtTest, TheStandsFillUpAsTheTournamentGoesOn) {
  struct Case {
    int match;
    float share;
  };
  for (const Case c : {Case{0, 0.5f}, Case{2, 5.0f / 6}, Case{-3, 0.5f}}) {
    sv::Prefs::SetInt(VisitorSpawner::kTournamentMatchKey, c.match);
    int filled = 0;
    for (int visit = 0; visit < 5; ++visit) {
      Enter();
      filled += manager().visitors->filled();
    }
    EXPECT_NEAR(filled / (5.0f * 42), c.share, 0.08f) << c.match;
  }
}

}  // namespace
}  // namespace tennis::test
