/*
 * Registers the ball pump and an empty next game, and plays by pressing and releasing at the
 * button's place on the screen. The scene has to be entered before any of the other helpers is
 * used, since they reach through the manager's instance.
 */
#include "tests/hub/ballpump/PumpFixture.h"

#include "hub/HandOffs.h"
#include "hub/ballpump/BallPumpScene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "tests/support/ui/UiHelpers.h"

namespace hub::test {

PumpTest::PumpTest() {
  t.frameTime = 1.0f / static_cast<float>(GetParam());
  BallPumpScene::Register();
  sv::SceneManager::Register({kNextGame, "NextGame", [](sv::Scene&) {}});
}

// The hand-off row outlives the fixture, so it is taken out here to keep it from later tests.
PumpTest::~PumpTest() { HandOffs::Unregister(BallPumpScene::kGame); }

void PumpTest::Enter() {
  t.LoadScene(BallPumpScene::kGame);
  t.Step();
}

float PumpTest::gauge() const { return pump().Airslide->value(); }

void PumpTest::Pump(int frames) {
  Hold();
  // The press already pumps one frame, so Pump(29) steps 28 more.
  t.Step(frames - 1);
  LetGo();
}

void PumpTest::Hold() { t.Press(Button()); }

void PumpTest::LetGo() { t.Release(Button()); }

int PumpTest::ActiveIndex() const { return sv::SceneManager::GetActiveScene().buildIndex(); }

int PumpTest::Pulses(sv::HapticPulse pulse) const {
  sv::Haptics* haptics = sv::Haptics::manager();
  // -1 cannot be mistaken for a real count, so a check for 0 pulses fails when there is no haptics
  // manager.
  return haptics ? haptics->count(pulse) : -1;
}

sv::Vector2 PumpTest::Button() const {
  return sv::test::UiHelpers::ScreenCenter(*pump().PumpButton->gameObject())
      .value_or(sv::Vector2{});
}

}  // namespace hub::test
