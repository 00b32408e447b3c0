#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "basketball/arcade/Arcade_BSKGameController.h"
#include "platform/math/Vector2.h"
#include "tests/hub/ballpump/CasualGame.h"
#include "tests/support/TestApp.h"

namespace arcade::test {

// The arcade scenes (games 4 and 10) on tables of the test's own: stage 1 wants `target`
// points in `seconds` seconds, stage 2 and stage 5 are there too, and the next games (5 and
// 11) are empty scenes. Everything goes through the game's own entry points: swipes on the
// balls, the layers' buttons, the baskets the balls announce and the host's callbacks.
class ArcadeTest : public ::testing::Test {
 protected:
  static constexpr int kTarget = 6;
  static constexpr int kSeconds = 3;

  ArcadeTest();
  ~ArcadeTest() override;

  // Rewrites the stage table of the test's data folder.
  void WriteStages(const std::string& json);
  void WriteBalls(const std::string& json);
  // Loads game 4 or 10 and runs its first frame.
  void Enter(int game);
  // Enters and waits out the count-down.
  void Play(int game);
  Arcade_BSKGameController& stage() const { return *Arcade_BSKGameController::data; }
  // Presses the ball nearest the middle of the rack and swipes straight up from it.
  void ThrowMiddleBall();
  // What a ball raises when it drops through the net.
  void Basket(int points);
  // Throws a ball and lets the clock run out.
  void RunOutTheClock();
  bool Press(std::string_view button);
  int ActiveIndex() const;
  float Seconds(const std::function<bool()>& until, float most = 10);

  sv::test::TestApp t;
  std::filesystem::path data;
  std::filesystem::path authored;  // the tree's own data folder
};

using hub::test::FailShown;
using hub::test::WinShown;

}  // namespace arcade::test
