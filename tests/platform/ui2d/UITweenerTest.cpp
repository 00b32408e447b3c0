/*
 * Plays tweens through simulated frames and checks the values they write, when they switch
 * themselves off and when their group reports its end. The fixture puts three tweens on a box and
 * one on its child, all switched off; a test starts them singly or through the player, steps the
 * app, and reads the result from the widget or transform. Time advances in whole frames, so values
 * read in mid-flight are compared with a tolerance of about one frame's movement.
 */
#include <gtest/gtest.h>

#include "platform/time/Time.h"
#include "platform/ui2d/TweenAlpha.h"
#include "platform/ui2d/TweenColor.h"
#include "platform/ui2d/TweenHeight.h"
#include "platform/ui2d/TweenPosition.h"
#include "platform/ui2d/TweenRotation.h"
#include "platform/ui2d/TweenScale.h"
#include "platform/ui2d/TweenWidth.h"
#include "platform/ui2d/UIPlayTween.h"
#include "tests/platform/ui2d/UITestScreen.h"

namespace sv::test {
namespace {

// Sets the timing shared by all tween types and leaves the tween switched off, so that nothing
// moves until a test plays it. The caller sets the end values afterwards.
template <class Tween>
Tween* AddTween(GameObject& go, int group, UITweener::Style style, float duration) {
  auto* t = go.AddComponent<Tween>();
  t->tweenGroup = group;
  t->style = style;
  t->duration = duration;
  t->SetEnabled(false);
  return t;
}

struct GroupFixture {
  int finished = 0;
  TestApp app;
  UITestScreen screen;
  UISprite* box = nullptr;
  TweenPosition* move = nullptr;
  TweenAlpha* fade = nullptr;
  TweenScale* pulse = nullptr;
  TweenRotation* other = nullptr;
  UIPlayTween* player = nullptr;

  GroupFixture() {
    screen.Build(app, [&](UITestScreen& s) {
      box = UITestScreen::Sprite(s.top(), "Box", {}, 40, 40);
      GameObject& go = *box->gameObject();
      GameObject* child = GameObject::Create("Child", go.transform());
      move = AddTween<TweenPosition>(go, 2, UITweener::Style::Once, 0.5f);
      move->to = {100, 0, 0};
      // On a child with a widget of its own, so the group only plays in full if the player on the
      // box reaches down to children.
      fade = AddTween<TweenAlpha>(*child->AddComponent<UIWidget>()->gameObject(), 2,
                                  UITweener::Style::Once, 1.0f);
      fade->from = 0;
      fade->to = 1;
      // In the player's group but never ending, so a player that waited for it would never report
      // a finish.
      pulse = AddTween<TweenScale>(go, 2, UITweener::Style::Loop, 0.3f);
      pulse->to = {2, 2, 2};
      // The one tween outside group 2; it must stay off when the player runs.
      other = AddTween<TweenRotation>(go, 1, UITweener::Style::Once, 0.2f);
      other->to = {0, 0, 90};
      player = go.AddComponent<UIPlayTween>();
      player->tweenGroup = 2;
      player->onFinished.Subscribe(this, [this] { ++finished; });
    });
  }
};

TEST(UITweener, GroupPlaysForwardAndBackAndFinishesWithoutWaitingForTheLoop) {
  GroupFixture f;
  f.player->Play(true);
  // At 0.6 s the 0.5 s move is over but the 1 s fade is not, so the group has not finished; at 1.1
  // s it has.
  f.app.StepSeconds(0.6f);
  EXPECT_EQ(f.box->transform()->localPosition(), Vector3(100, 0, 0));
  EXPECT_FALSE(f.move->enabled()) << "a play-once tween switches itself off at its end";
  EXPECT_TRUE(f.fade->enabled());
  EXPECT_EQ(f.finished, 0);
  f.app.StepSeconds(0.5f);
  EXPECT_EQ(f.finished, 1);
  EXPECT_FLOAT_EQ(f.fade->value(), 1);
  EXPECT_TRUE(f.pulse->enabled()) << "the loop keeps running";
  EXPECT_FALSE(f.other->enabled()) << "another group does not play";
  EXPECT_EQ(f.box->transform()->localEulerAngles(), Vector3());

  f.player->Play(false);
  f.app.StepSeconds(0.25f);
  // The restarted tween counts its time from its first frame.
  EXPECT_NEAR(f.box->transform()->localPosition().x, 50, 4);
  f.app.StepSeconds(1.0f);
  EXPECT_EQ(f.box->transform()->localPosition(), Vector3(0, 0, 0));
  EXPECT_FLOAT_EQ(f.fade->value(), 0);
  EXPECT_EQ(f.finished, 2);
}

// Before a tween has started, Reset overwrites both ends with the current value, so the fixture's
// target of 100 is lost. Code that sets its own ends has to do so after such a Reset.
TEST(UITweener, ResetTakesTheCurrentValueOnlyBeforeTheTweenStarts) {
  GroupFixture f;
  f.box->transform()->SetLocalPosition({30, 40, 0});
  f.move->Reset();
  EXPECT_EQ(f.move->from, Vector3(30, 40, 0));
  EXPECT_EQ(f.move->to, Vector3(30, 40, 0));

  f.other->PlayForward();
  // Playing alone is not relied on to mark the tween as started; a frame runs first.
  f.app.Step();
  f.other->Reset();
  EXPECT_EQ(f.other->to, Vector3(0, 0, 90)) << "a started tween keeps its values";
}

TEST(UITweener, SampleAsFinishedAndResetToBeginning) {
  GroupFixture f;
  // Applies the end value directly, with the tween still switched off and no frame run.
  f.move->Sample(1, true);
  EXPECT_EQ(f.box->transform()->localPosition(), Vector3(100, 0, 0));
  f.move->PlayForward();
  f.app.StepSeconds(0.25f);
  f.move->ResetToBeginning();
  EXPECT_EQ(f.box->transform()->localPosition(), Vector3(0, 0, 0));
  EXPECT_FLOAT_EQ(f.move->tweenFactor(), 0);
  f.move->PlayReverse();
  f.move->ResetToBeginning();
  EXPECT_EQ(f.box->transform()->localPosition(), Vector3(100, 0, 0))
      << "a reverse tween begins at its end";
}

TEST(UITweener, IgnoreTimeScaleRunsWhileTheGameIsPaused) {
  GroupFixture f;
  f.move->ignoreTimeScale = true;
  f.other->ignoreTimeScale = false;
  // The time scale is global, so it has to be put back to 1, here also to let the scaled tween
  // finish its 0.2 s.
  Time::SetTimeScale(0);
  f.move->PlayForward();
  f.other->PlayForward();
  f.app.StepSeconds(0.6f);
  EXPECT_EQ(f.box->transform()->localPosition(), Vector3(100, 0, 0));
  EXPECT_FALSE(f.move->enabled());
  EXPECT_TRUE(f.other->enabled());
  EXPECT_FLOAT_EQ(f.other->tweenFactor(), 0) << "a scaled tween stands still at time scale 0";
  Time::SetTimeScale(1);
  f.app.StepSeconds(0.3f);
  EXPECT_FALSE(f.other->enabled());
  EXPECT_EQ(f.box->transform()->localEulerAngles(), Vector3(0, 0, 90));
}

TEST(UITweener, DelayPingPongAndLoopStyles) {
  GroupFixture f;
  f.move->delay = 0.5f;
  f.move->style = UITweener::Style::PingPong;
  f.move->PlayForward();
  f.app.StepSeconds(0.45f);
  EXPECT_EQ(f.box->transform()->localPosition().x, 0) << "still waiting out its delay";
  // 1 s in all: 0.5 s of delay and 0.5 s of movement, which brings the box to its far end. The
  // loose bound of 80 leaves room for a few frames of the way back.
  f.app.StepSeconds(0.55f);
  EXPECT_FALSE(f.move->playingForward()) << "turned round at the end";
  EXPECT_GT(f.box->transform()->localPosition().x, 80);
  f.app.StepSeconds(0.5f);
  EXPECT_TRUE(f.move->playingForward());
  EXPECT_TRUE(f.move->enabled());

  f.pulse->PlayForward();
  f.app.StepSeconds(0.45f);
  // 0.45 / 0.3 = 1.5 rounds, so the second round is half done. A frame of 1/60 s is 0.056 of a
  // round, hence the tolerance.
  EXPECT_NEAR(f.pulse->tweenFactor(), 0.5f, 0.06f) << "0.45 s of a 0.3 s loop";
}

TEST(UITweener, CollectFindsInactiveChildrenAndValueTweensApply) {
  GroupFixture f;
  GameObject* hidden = GameObject::Create("Hidden", f.box->transform());
  auto* hiddenWidget = hidden->AddComponent<UIWidget>();
  hidden->SetActive(false);
  // Added after the object was made inactive, so the tween never has an active frame.
  hidden->AddComponent<TweenWidth>()->to = 10;
  // The three are those on the box itself, whatever their group; including children adds the fade
  // and the hidden width tween.
  EXPECT_EQ(UITweener::Collect(*f.box->gameObject(), false).size(), 3u);
  EXPECT_EQ(UITweener::Collect(*f.box->gameObject(), true).size(), 5u);

  // A duration of 0 applies the value within the call: no frame runs before the checks below.
  TweenWidth::Begin(*f.box->gameObject(), 0, 70);
  TweenHeight::Begin(*f.box->gameObject(), 0, 30);
  TweenColor::Begin(*f.box->gameObject(), 0, Color::red());
  EXPECT_EQ(f.box->width(), 70);
  EXPECT_EQ(f.box->height(), 30);
  EXPECT_EQ(f.box->color(), Color::red());
  TweenWidth* grow = TweenWidth::Begin(*f.box->gameObject(), 1, 170);
  f.app.StepSeconds(0.5f);
  // Half way from the current width of 70 to 170 is 120; one frame adds about 1.7.
  EXPECT_NEAR(f.box->width(), 120, 2);
  EXPECT_TRUE(grow->enabled());
  EXPECT_EQ(hiddenWidget->width(), 100) << "a tween on an inactive object does not run";
}

}  // namespace
}  // namespace sv::test
