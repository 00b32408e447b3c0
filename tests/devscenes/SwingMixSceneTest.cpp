/*
 * Checks that the swing mix scene plays the two batting swings at half weight each on layer 1
 * while the global time scale is slowed, and that leaving the scene restores the scale. The
 * picture is taken in between, while both swings are still blended.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "baseball/field/AnimationName.h"
#include "devscenes/SwingMixScene.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Window.h"
#include "platform/time/Time.h"
#include "tests/support/TestApp.h"

using namespace sv;

namespace {

TEST(SwingMix, MixesBothSwingsOnLayerOneInSlowMotionAndGivesTheSpeedBack) {
  sv::test::TestApp t;
  Screen::SetSize(1280, 720);
  devscenes::SwingMixScene::Register();
  ASSERT_TRUE(t.LoadScene(devscenes::SwingMixScene::kName));
  t.Step();
  auto& clips = *GameObject::Find("Batter")->GetComponent<Animation>();
  for (auto name : {baseball::AnimationName::swingUp, baseball::AnimationName::swingDown}) {
    AnimationState* state = clips.GetState(name);
    ASSERT_NE(state, nullptr) << name;
    EXPECT_EQ(state->layer, 1);
    EXPECT_TRUE(state->enabled);
    EXPECT_FLOAT_EQ(state->weight, 0.5f);
  }
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);

  std::string error;
  auto window = Window::Open({"swing mix", 1280, 720, true, false}, error);
  ASSERT_TRUE(window) << error;
  window->Poll();
  // Two stepped seconds at a scale of 0.1 move the clips on by only 0.2 seconds.
  t.StepSeconds(2);
  ASSERT_TRUE(window->Screenshot((std::filesystem::current_path() / "swing_mix.png").string()));

  // The time scale is global, so without the reset on leaving, the next scene would also run at a
  // tenth of its speed.
  t.LoadScene("after", [](Scene&) {});
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

}  // namespace
