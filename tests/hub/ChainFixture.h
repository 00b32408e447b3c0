#pragma once
#include <gtest/gtest.h>

#include <string>

#include "hub/MainCanvasScript.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/SimulatedAdNetwork.h"
#include "tests/support/TestApp.h"

namespace hub::test {

// A stand-in for a chained game's controller: it counts its hand-offs and loads the scene
// `nextScene`, as a real game's hand-off does.
template <int Tag>
class StandIn : public sv::Component {
 public:
  static constexpr std::string_view kClassName = Tag == 0 ? "StandInGame" : "AbsentGame";
  static inline sv::Ref<StandIn> instance;
  static inline int handOffs = 0;
  int nextScene = 0;

  void Awake() override { instance = this; }
  void next();
};
using StandInGame = StandIn<0>;
// The controller class of another game, never placed in the stand-in scenes.
using AbsentGame = StandIn<1>;

// The home scene at build index 0 and stand-in chained scenes at 1..15: game k at index k with
// the shared canvas and a stand-in controller that hands over to game k + 1 (the last to 1).
// Every row of the hand-off table goes to the stand-in controller.
class ChainTest : public ::testing::Test {
 protected:
  ChainTest();
  ~ChainTest() override;

  // Loads the scene of `game` now and runs its first frame; `withController` false leaves the
  // controller out.
  void Enter(int game, bool withController = true);
  void EnterHome();
  MainCanvasScript& canvas() const;
  int ActiveIndex() const;
  std::string LevelLabel() const;
  static int Stored(const std::string& key, int fallback = 1);
  sv::SimulatedAdNetwork& network();
  // Taps the centre of the live button of that name.
  void Press(const std::string& buttonName);
  void ShowWinPanel() const;
  void ShowFailPanel() const;
  // Steps until the rewarded video has run out and its reward has been handled.
  void WatchVideo();
  void CloseAd();

  sv::test::TestApp t;
};

}  // namespace hub::test
