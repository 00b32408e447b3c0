#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "platform/log/Debug.h"
#include "platform/ui2d/UIAnchor.h"
#include "platform/ui2d/UICollider.h"

namespace baseball::testing {
namespace {

using State = ControlStateController::ControlState;

// Counts of the completion events of one controller.
struct Events {
  int bringIn = 0;
  int dismiss = 0;
  void Watch(ControlStateController& c) {
    c.OnBringInComplete.Subscribe(this, [this](ControlStateController&) { ++bringIn; });
    c.OnDismissComplete.Subscribe(this, [this](ControlStateController&) { ++dismiss; });
  }
};

using TweenMode = ScreenTest;

TEST_F(TweenMode, BringInPlaysItsGroupAndCompletesWhenTheTweensEnd) {
  Events events;
  Load();
  events.Watch(*screen.controller);
  app->Step();
  EXPECT_FALSE(screen.bringIn->enabled());  // a group never plays by itself
  EXPECT_FALSE(screen.controller->enabled());  // inactive: the late step switched it off

  screen.controller->BringIn();
  EXPECT_EQ(screen.controller->State(), State::BringIn);
  EXPECT_TRUE(screen.controller->enabled());
  app->StepSeconds(0.25f);
  EXPECT_EQ(screen.controller->State(), State::BringIn);
  EXPECT_GT(screen.panel->alpha(), 0.2f);
  EXPECT_LT(screen.panel->alpha(), 0.8f);
  app->StepSeconds(0.35f);
  EXPECT_EQ(screen.controller->State(), State::Active);
  EXPECT_FLOAT_EQ(screen.panel->alpha(), 1);
  EXPECT_EQ(events.bringIn, 1);

  screen.controller->BringIn();  // already shown: nothing, no event
  app->StepSeconds(0.6f);
  EXPECT_EQ(events.bringIn, 1);
  EXPECT_FALSE(screen.controller->Dismissed());

  screen.controller->Dismiss();
  EXPECT_TRUE(screen.controller->Dismissed());
  EXPECT_EQ(events.dismiss, 0);
  app->StepSeconds(0.6f);
  EXPECT_EQ(screen.controller->State(), State::Inactive);
  EXPECT_EQ(events.dismiss, 1);
  EXPECT_FALSE(screen.controller->enabled());

  screen.controller->Dismiss();  // already inactive: nothing
  app->Step();
  EXPECT_EQ(events.dismiss, 1);
}

TEST_F(TweenMode, ADismissDuringABringInCutsItAndPlaysFromTheStart) {
  Events events;
  Load();
  events.Watch(*screen.controller);
  app->Step();
  screen.controller->BringIn();
  app->StepSeconds(0.2f);
  const float cutAt = screen.panel->alpha();
  screen.controller->Dismiss();
  EXPECT_FALSE(screen.bringIn->enabled());
  EXPECT_TRUE(screen.dismiss->enabled());
  EXPECT_FLOAT_EQ(screen.dismiss->tweenFactor(), 0);
  app->StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(screen.panel->alpha(), cutAt);  // the bring-in stays where it was cut
  app->StepSeconds(0.4f);
  EXPECT_EQ(screen.controller->State(), State::Inactive);
  EXPECT_EQ(events.bringIn, 0);
  EXPECT_EQ(events.dismiss, 1);

  // Tweened again after a dismiss, the bring-in starts from its beginning.
  screen.controller->BringIn();
  app->Step();
  EXPECT_LT(screen.panel->alpha(), 0.2f);
}

TEST_F(TweenMode, ALoopingTweenerNeverHoldsTheBringInBack) {
  Events events;
  Load([](TestScreen& s) {
    auto* pulse = s.content->AddComponent<sv::TweenScale>();
    pulse->tweenGroup = 2;
    pulse->style = sv::UITweener::Style::Loop;
    pulse->duration = 5;
  });
  events.Watch(*screen.controller);
  EXPECT_EQ(sv::Debug::Count("does not play once"), 1u);  // reported once, at gathering
  screen.controller->BringIn();
  app->StepSeconds(0.6f);
  EXPECT_EQ(screen.controller->State(), State::Active);
  EXPECT_EQ(events.bringIn, 1);
}

TEST_F(TweenMode, ScreensSwitchTheirTreeAnchorsAndHitAreasWithTheState) {
  sv::UIAnchor* anchor = nullptr;
  sv::UICollider* hit = nullptr;
  Load([&](TestScreen& s) {
    s.controller->modifyActiveStateOfTweeners = true;
    s.controller->modifyActiveStateOfColliders = true;
    TestScreen::Fade(*s.obj, 1, 1, 0);  // the dismiss also fades the panel out
    anchor = s.content->AddComponent<sv::UIAnchor>();
    anchor->runOnlyOnce = false;
    hit = s.content->AddComponent<sv::UICollider>();
  });
  app->Step();
  EXPECT_FALSE(screen.obj->activeSelf());  // inactive: hidden at the end of the first frame
  EXPECT_FALSE(screen.content->activeSelf());

  screen.controller->BringIn();
  EXPECT_TRUE(screen.content->activeInHierarchy());
  EXPECT_FALSE(anchor->enabled());  // no layout while the screen moves
  EXPECT_TRUE(hit->enabled());
  app->StepSeconds(0.6f);
  EXPECT_TRUE(anchor->enabled());

  screen.controller->Dismiss();
  EXPECT_FALSE(hit->enabled());
  app->StepSeconds(0.6f);
  EXPECT_FALSE(screen.obj->activeSelf());
  EXPECT_FLOAT_EQ(screen.panel->alpha(), 1);  // a faded-out panel is reset for the next show
}

TEST_F(TweenMode, ASpecialScreenTweensEvenOnALowTierDevice) {
  UseTier(Quality::Low);
  Load([](TestScreen& s) { s.controller->spicalState = true; });
  screen.controller->BringIn();
  app->StepSeconds(0.2f);
  EXPECT_EQ(screen.controller->State(), State::BringIn);
  EXPECT_LT(screen.panel->alpha(), 0.8f);
}

class ImmediateMode : public ScreenTest, public ::testing::WithParamInterface<Quality> {};

TEST_P(ImmediateMode, TheTweensAreSkippedAndTheEventsComeAtOnce) {
  UseTier(GetParam());
  Events events;
  Load();
  events.Watch(*screen.controller);
  app->Step();

  screen.controller->BringIn();
  EXPECT_FLOAT_EQ(screen.panel->alpha(), 1);  // the end value, at once
  EXPECT_EQ(screen.controller->State(), State::BringIn);
  EXPECT_EQ(events.bringIn, 0);  // never inside the call
  app->Step();
  EXPECT_EQ(screen.controller->State(), State::Active);
  EXPECT_EQ(events.bringIn, 1);

  screen.controller->BringIn();  // shown already: snaps again and completes again
  app->Step();
  EXPECT_EQ(events.bringIn, 2);

  screen.controller->Dismiss();
  EXPECT_EQ(screen.controller->State(), State::Inactive);
  EXPECT_EQ(events.dismiss, 1);  // inside the call
  EXPECT_FLOAT_EQ(screen.content->GetComponent<sv::UISprite>()->alpha(), 0);
  screen.controller->Dismiss();
  EXPECT_EQ(events.dismiss, 2);
  app->Step();
  EXPECT_FALSE(screen.controller->enabled());
}

INSTANTIATE_TEST_SUITE_P(WorstAndLow, ImmediateMode,
                         ::testing::Values(Quality::Worst, Quality::Low),
                         [](const auto& info) { return std::string(QualityName(info.param)); });

TEST_F(TweenMode, ImmediateCallsOnATweeningDevice) {
  Events events;
  Load();
  events.Watch(*screen.controller);
  app->Step();
  screen.controller->BringInImmediate();
  EXPECT_EQ(events.bringIn, 0);
  app->Step();
  EXPECT_EQ(events.bringIn, 1);
  screen.controller->DismissImmediate();
  EXPECT_EQ(events.dismiss, 1);

  // Tweened after the snaps, the groups still play from their starts (the dismiss group sits
  // on a child, so it is played once per step).
  screen.controller->BringIn();
  app->StepSeconds(0.2f);
  EXPECT_EQ(screen.controller->State(), State::BringIn);
  EXPECT_LT(screen.panel->alpha(), 0.8f);
  app->StepSeconds(0.4f);
  screen.controller->Dismiss();
  app->StepSeconds(0.2f);
  EXPECT_EQ(screen.controller->State(), State::Dismiss);
  EXPECT_GT(screen.content->GetComponent<sv::UISprite>()->alpha(), 0.2f);
}

}  // namespace
}  // namespace baseball::testing
