#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hub/cardflip/CardRotate.h"
#include "hub/cardflip/ObjectMatching.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "tests/support/TestApp.h"

namespace hub::test {

// The tap-to-pair games as the player meets them: the card flip at build index 5 (with a
// stand-in scene at 6 for its hand-off to land in) and the pair pick, played with taps.
class TapPairTest : public ::testing::Test {
 protected:
  TapPairTest();
  ~TapPairTest() override;

  // Loads the card flip with layout `layout` stored, and runs its first frame.
  void EnterCards(int layout = 0);
  void EnterPick(int layout = 0);
  CardRotate& cards() const { return *CardRotate::instance; }
  ObjectMatching& pick() const { return *ObjectMatching::instance; }
  sv::GameObject& cardLayout() const;
  sv::GameObject& pickLayout() const;
  // The live objects of that name in a layout, in layout order.
  static std::vector<sv::GameObject*> Named(const sv::GameObject& layout, const std::string& name);
  void TapOn(sv::GameObject& object);
  static bool FaceUp(const sv::GameObject& card);
  // Finds every pair of the shown card layout, one card after its twin.
  void FindAllCardPairs();
  // Picks every pair of the shown pair-pick layout.
  void PickAllPairs();
  bool WinShowing() const;
  int ActiveIndex() const;
  static sv::Vector2 OnScreen(sv::Vector3 world);

  sv::test::TestApp t;
};

}  // namespace hub::test
