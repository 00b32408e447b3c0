#pragma once
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "baseball/field/Ball.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/save/MyLevelDataAndDailyTask.h"
#include "baseball/play/DialogChallenge.h"
#include "baseball/play/HitChallenge.h"
#include "baseball/play/HitChallengeScene.h"
#include "hub/MainCanvasScript.h"
#include "platform/core/Screen.h"
#include "platform/prefs/Prefs.h"
#include "tests/support/TestApp.h"

namespace baseball::test {

// The batting challenge scene played headless in a landscape window: taps land on the swing
// area in the middle of the screen. Task events are recorded as they are raised.
class ChallengeFixture : public ::testing::Test {
 protected:
  using State = HitChallenge::ChallengeState;
  // Frames from the release to a tap whose swing meets the fastball in the middle of the zone.
  static constexpr int kSwingFrames = 35;

  void SetUp() override {
    MyLevelDataAndDailyTask::OnTaskEvent.Subscribe(
        this, [this](ETask kind, int count, int, int) { tasks.emplace_back(kind, count); });
  }
  void TearDown() override { MyLevelDataAndDailyTask::OnTaskEvent.Unsubscribe(this); }

  void Open(int level = 0) {
    if (level != 0) sv::Prefs::SetInt(HitChallenge::kLevelKey, level);
    sv::Screen::SetSize(960, 540);
    HitChallengeScene::Register();
    ASSERT_TRUE(app.LoadScene(HitChallengeScene::kBuildIndex));
    app.Step();
    ASSERT_TRUE(HitChallenge::instance);
  }
  HitChallenge& game() { return *HitChallenge::instance; }
  MyTeamData& career() { return *AppManager::instance->StoreManager->myTeamData; }
  void Swing() { app.Tap({480, 200}); }
  // Steps to the frame the next pitch leaves the pitcher's hand.
  bool UntilRelease() {
    const int before = game().challengeBall;
    return app.StepUntil([&] { return game().challengeBall < before; }, 8);
  }
  // Swings at the next pitch; true when the bat met it.
  bool HitNextPitch() {
    if (!UntilRelease()) return false;
    app.Step(kSwingFrames);
    Swing();
    app.Step();
    return game().didHit;
  }
  bool UntilState(State state, float seconds = 8) {
    return app.StepUntil([&] { return game().state == state; }, seconds);
  }
  static bool Shown(const sv::Ref<sv::GameObject>& panel) { return panel && panel->activeSelf(); }
  static bool Won() { return Shown(hub::MainCanvasScript::instance->LevelComplete); }
  static bool Failed() { return Shown(hub::MainCanvasScript::instance->LevelFailed); }
  int TaskCount(ETask kind) const {
    int n = 0;
    for (const auto& [k, count] : tasks) n += k == kind;
    return n;
  }

  sv::test::TestApp app{7};
  std::vector<std::tuple<ETask, int>> tasks;
};

}  // namespace baseball::test
