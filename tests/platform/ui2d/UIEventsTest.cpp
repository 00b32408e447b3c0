/*
 * Sends touches through the app and checks which widgets get which events, in what order and with
 * what values. Most tests use two overlapping sprites whose events Record writes to a shared log,
 * so one comparison covers both the receiver and the order. Touch positions are window pixels,
 * with two to a UI unit, and drag steps arrive in units. The last test follows a button through
 * press, release and disabling.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Pointer.h"
#include "platform/ui2d/UIButton.h"
#include "platform/ui2d/UIEventListener.h"
#include "platform/ui2d/UIForwardEvents.h"
#include "platform/ui2d/UIPanel.h"
#include "tests/platform/ui2d/UITestScreen.h"
#include "tests/support/ShowOnStart.h"

namespace sv::test {
namespace {

// Records what reaches one object, as "name:event" lines.
void Record(UIWidget& w, std::vector<std::string>& log) {
  // The name is copied into the handlers, while the log is held by reference and must outlive the
  // widget.
  UIEventListener& l = UIEventListener::Get(*w.gameObject());
  const std::string name = w.gameObject()->name();
  l.onClick.Subscribe(&log, [&log, name] { log.push_back(name + ":click"); });
  l.onPress.Subscribe(&log,
                      [&log, name](bool down) { log.push_back(name + (down ? ":down" : ":up")); });
  l.onDragStart.Subscribe(&log, [&log, name] { log.push_back(name + ":dragstart"); });
  l.onDragEnd.Subscribe(&log, [&log, name] { log.push_back(name + ":dragend"); });
}

// Front spans -10 to 50 across and lies wholly within Back, which spans -50 to 50. A touch at the
// centre of Front therefore hits both, and depth decides. The log and the steps come before the
// app, so they are still there while the scene is torn down.
struct OverlapFixture {
  std::vector<std::string> log;
  std::vector<Vector2> steps;
  TestApp app;
  UITestScreen screen;
  UISprite* back = nullptr;
  UISprite* front = nullptr;

  OverlapFixture() {
    screen.Build(app, [&](UITestScreen& s) {
      back = UITestScreen::Sprite(s.top(), "Back", {0, 0}, 100, 100, 0, true);
      front = UITestScreen::Sprite(s.top(), "Front", {20, 0}, 60, 60, 5, true);
      Record(*back, log);
      Record(*front, log);
    });
  }
};

TEST(UIEvents, ClickReachesOnlyTheTopMostWidget) {
  OverlapFixture f;
  f.app.Tap(f.screen.ScreenOf(*f.front));
  EXPECT_EQ(f.log, (std::vector<std::string>{"Front:down", "Front:up", "Front:click"}));

  f.log.clear();
  // Without its collider Front is still drawn but takes no touch, so the same point falls through
  // to Back.
  f.front->GetComponent<UICollider>()->SetEnabled(false);
  f.app.Tap(f.screen.ScreenOf(*f.front));
  EXPECT_EQ(f.log, (std::vector<std::string>{"Back:down", "Back:up", "Back:click"}));

  f.log.clear();
  f.back->GetComponent<UICollider>()->SetEnabled(false);
  f.app.Tap(f.screen.ScreenOf(*f.front));
  EXPECT_TRUE(f.log.empty());
}

TEST(UIEvents, DepthOrderFollowsPanelsFirst) {
  OverlapFixture f;
  // The back widget moves into a panel drawn above the root's widgets.
  GameObject* layer = GameObject::Create("Layer", f.screen.top());
  layer->AddComponent<UIPanel>()->SetDepth(1);
  // False keeps the local position, and Layer sits at the origin, so Back stays under the touch
  // point. Its widget depth of 0 is still below the 5 of Front; the panel alone lifts it.
  f.back->transform()->SetParent(layer->transform(), false);
  f.app.Tap(f.screen.ScreenOf(*f.front));
  ASSERT_FALSE(f.log.empty());
  EXPECT_EQ(f.log.back(), "Back:click");
}

TEST(UIEvents, ReleaseAwayFromThePressedWidgetIsNoClick) {
  OverlapFixture f;
  f.app.Press(f.screen.ScreenOf(*f.front));
  // The jump to the corner is beyond the drag threshold, so the release first starts a drag and
  // then ends it, after the up event.
  f.app.Release({5, 5});
  EXPECT_EQ(f.log, (std::vector<std::string>{"Front:down", "Front:dragstart", "Front:up",
                                             "Front:dragend"}));
}

// A press that began as the widget appeared under it (it was not yet on screen) clicks
// nothing; the next press does.
TEST(UIEvents, APressThatBeganAsTheWidgetAppearedIsNoClick) {
  OverlapFixture f;
  f.front->gameObject()->SetActive(false);
  f.app.Step();
  // No frame runs between this line and the tap, so Front is still hidden when the tap begins.
  // Down and up do reach it; the click alone is held back.
  GameObject::Create("Opener")->AddComponent<ShowOnStart>()->shown = f.front->gameObject();
  f.app.Tap(f.screen.ScreenOf(*f.front));
  EXPECT_EQ(f.log, (std::vector<std::string>{"Front:down", "Front:up"}));
  f.log.clear();
  f.app.Tap(f.screen.ScreenOf(*f.front));
  EXPECT_EQ(f.log, (std::vector<std::string>{"Front:down", "Front:up", "Front:click"}));
}

TEST(UIEvents, DragReportsItsStepsInUIUnits) {
  OverlapFixture f;
  UIEventListener::Get(*f.front->gameObject()).onDrag.Subscribe(&f, [&](Vector2 d) {
    f.steps.push_back(d);
  });
  const Vector2 from = f.screen.ScreenOf(*f.front);
  f.app.Press(from);
  f.app.Drag(from + Vector2(4, 0));
  EXPECT_TRUE(f.steps.empty()) << "below the drag threshold";
  f.app.Drag(from + Vector2(12, 0));
  f.app.Drag(from + Vector2(12, 10));
  // The same position again: a touch that hasn't moved adds no step.
  f.app.Drag(from + Vector2(12, 10));
  // The release moves on by 38 pixels, and this way is reported as a last step of 19 units.
  f.app.Release(from + Vector2(50, 10));
  // Two pixels make one UI unit on this screen; the first step carries the way since the press.
  EXPECT_EQ(f.steps, (std::vector<Vector2>{{6, 0}, {0, 5}, {19, 0}}));
  EXPECT_EQ(f.log, (std::vector<std::string>{"Front:down", "Front:dragstart", "Front:up",
                                             "Front:dragend"}))
      << "a drag that moved far is no click";
}

TEST(UIEvents, ThePointerIsTheUIsWhileATouchHoldsAWidget) {
  OverlapFixture f;
  // Pixel (5, 5) lies outside both sprites, as Back begins at 270 - 100 = 170.
  f.app.Press({5, 5});
  EXPECT_FALSE(Pointer::overUI());
  f.app.Release({5, 5});
  f.app.Press(f.screen.ScreenOf(*f.back));
  EXPECT_TRUE(Pointer::overUI());
  EXPECT_TRUE(UICamera::isOverUI());
  f.app.Release(f.screen.ScreenOf(*f.back));
  EXPECT_TRUE(Pointer::overUI()) << "the releasing frame still belongs to the UI";
  // The claim on the pointer outlasts the release by the frame it happened in, and the next one
  // clears it.
  f.app.Step();
  EXPECT_FALSE(Pointer::overUI());
}

TEST(UIEvents, CurrentTouchAndCameraDuringAnEvent) {
  OverlapFixture f;
  int id = -2;
  Vector3 world;
  UICamera* reporter = nullptr;
  UIEventListener::Get(*f.front->gameObject()).onPress.Subscribe(&f, [&](bool down) {
    if (!down) return;
    id = UICamera::currentTouchID();
    reporter = UICamera::currentCamera();
    // The current touch is gone once the event has been delivered, so the handler works out the
    // world point here and keeps that.
    world = reporter->ScreenToWorldPoint(UICamera::currentTouch()->position);
  });
  f.app.Press(f.screen.ScreenOf(*f.front));
  EXPECT_EQ(id, 0);
  EXPECT_EQ(reporter, &f.screen.camera());
  // The touch was at the centre of Front, so its world point must come back as the local origin.
  const Vector3 local = f.front->transform()->InverseTransformPoint(world);
  EXPECT_NEAR(local.x, 0, 0.01f);
  EXPECT_NEAR(local.y, 0, 0.01f);
  EXPECT_EQ(UICamera::currentTouch(), nullptr) << "only while an event is delivered";
  EXPECT_EQ(UICamera::lastTouchPosition(), f.screen.ScreenOf(*f.front));
}

TEST(UIEvents, ClippedPanelHidesHitAreasOutsideIt) {
  OverlapFixture f;
  GameObject* window = GameObject::Create("Window", f.screen.top());
  auto* panel = window->AddComponent<UIPanel>();
  panel->SetClipping(UIPanel::Clipping::SoftClip);
  panel->SetRect(0, 0, 50, 50);
  UISprite* inside = UITestScreen::Sprite(window->transform(), "Inside", {0, 0}, 20, 20, 9, true);
  // Centred at -80, outside the window and also left of Back. With no other widget there to take
  // the tap, an empty log proves that clipping hid it.
  UISprite* outside =
      UITestScreen::Sprite(window->transform(), "Outside", {-80, 0}, 20, 20, 9, true);
  Record(*inside, f.log);
  Record(*outside, f.log);
  f.app.Tap(f.screen.ScreenOf(*outside));
  EXPECT_TRUE(f.log.empty());
  // Front and Back lie under this point too, so the tap has to choose Inside over both.
  f.app.Tap(f.screen.ScreenOf(*inside));
  ASSERT_FALSE(f.log.empty());
  EXPECT_EQ(f.log.back(), "Inside:click");
}

TEST(UIEvents, ForwardedEventsReachTheTarget) {
  OverlapFixture f;
  auto* forward = f.front->gameObject()->AddComponent<UIForwardEvents>();
  // Back is hidden under Front at this point and gets the events through the forwarding alone,
  // each right after Front.
  forward->target = f.back->gameObject();
  f.app.Tap(f.screen.ScreenOf(*f.front));
  EXPECT_EQ(f.log, (std::vector<std::string>{"Front:down", "Back:down", "Front:up", "Back:up",
                                             "Front:click", "Back:click"}));
}

TEST(UIButton, DisabledButtonTakesNoTouchAndShowsItsState) {
  int clicks = 0;
  std::vector<bool> presses;
  TestApp app;
  UITestScreen screen;
  UIButton* button = nullptr;
  screen.Build(app, [&](UITestScreen& s) {
    UISprite* sprite = UITestScreen::Sprite(s.top(), "Button", {}, 80, 40, 0, true);
    sprite->SetSpriteName("btn_blue");
    button = sprite->gameObject()->AddComponent<UIButton>();
    button->pressedSprite = "btn_blue_down";
    button->onClick.Subscribe(&clicks, [&] { ++clicks; });
    button->onPress.Subscribe(&presses, [&](bool down) { presses.push_back(down); });
  });
  auto* sprite = button->GetComponent<UISprite>();
  const Vector2 at = screen.ScreenOf(*sprite);
  app.Press(at);
  // Gives the colour change time to finish, because the check below wants the exact pressed
  // colour.
  app.StepSeconds(0.3f);
  EXPECT_EQ(sprite->spriteName(), "btn_blue_down");
  EXPECT_EQ(sprite->color(), button->pressed);
  app.Release(at);
  app.StepSeconds(0.3f);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(presses, (std::vector<bool>{true, false}));
  EXPECT_EQ(sprite->spriteName(), "btn_blue");
  EXPECT_EQ(sprite->color(), Color::white());

  button->SetIsEnabled(false);
  EXPECT_FALSE(button->isEnabled());
  app.Tap(at);
  app.StepSeconds(0.3f);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(sprite->color(), button->disabledColor);

  button->SetIsEnabled(true);
  // The button is idle and enabled here, so the new normal sprite shows at once, with no frame in
  // between.
  button->SetNormalSprite("btn_red");
  EXPECT_EQ(sprite->spriteName(), "btn_red");
  app.Tap(at);
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace sv::test
