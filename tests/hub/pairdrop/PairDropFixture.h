#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hub/pairdrop/GameManagermatchpair.h"
#include "hub/pairdrop/LevelHandlermatchpair.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "tests/support/TestApp.h"

namespace hub::test {

// The pair drop as the player meets it: its scene at build index 3 (with a stand-in scene at 4
// for the hand-off to land in), played with the pointer.
class PairDropTest : public ::testing::Test {
 protected:
  PairDropTest();
  ~PairDropTest() override;

  // Loads the scene with layout `layout` stored, and runs its first frame.
  void Enter(int layout = 0);
  void TapToStart();
  GameManagermatchpair& gm() const;
  LevelHandlermatchpair& handler() const;
  LevelHandlermatchpair::LevelManager& level() const;
  // The live toys of the layout with that name, in layout order.
  std::vector<sv::GameObject*> Toys(const std::string& name) const;
  std::vector<sv::GameObject*> AllToys() const;
  // Presses `toy`, carries it over `to` (a point on the table), lets it drop there and, with
  // `settle`, waits until it has come to rest.
  void Carry(sv::GameObject& toy, sv::Vector3 to, bool settle = true);
  void Settle(sv::GameObject& toy);
  void DropOnZone(sv::GameObject& toy, bool settle = true);
  // Whether a toy other than `except` lies at `place`.
  bool Near(sv::Vector3 place, const sv::GameObject& except) const;
  // Matches every pair of the layout, one toy after its twin, as quickly as a player would.
  void PlayAllPairs();
  // Lets the clock run out within the next frames.
  void RunOutOfTime();
  // Steps until the rewarded video has run out and its reward has been handled.
  void WatchVideo();
  bool WinShowing() const;
  bool FailShowing() const;
  int ActiveIndex() const;
  static sv::Vector2 OnScreen(sv::Vector3 world);

  sv::test::TestApp t;
};

}  // namespace hub::test
