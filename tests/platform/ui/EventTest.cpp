/*
 * Checks how pointer input becomes UI events and how event triggers, selection, scroll lists and
 * toggle groups answer them. Simulated presses, drags and releases go in through t, and the
 * results are read from an event log, the receiver's heard lists or the state of the components.
 * Raw event order is tested first on a listening box, then the controls built on such events. Each
 * fixture or test loads its scene before sending input, and the log and component pointers it
 * keeps are filled in by the load callback.
 */
#include "platform/core/SceneTools.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "tests/platform/ui/UiFixture.h"

namespace sv::test {
namespace {

// Writes every UI event it takes into a log.
class Listener : public Component,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public InitializePotentialDragHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler {
 public:
  static constexpr std::string_view kClassName = "Listener";
  // Borrowed from the test and used without a null check, so it must be set before the first event
  // arrives.
  std::vector<std::string>* log = nullptr;
  void OnPointerEnter(PointerEventData&) override { log->push_back("Enter"); }
  void OnPointerExit(PointerEventData&) override { log->push_back("Exit"); }
  void OnPointerDown(PointerEventData&) override { log->push_back("Down"); }
  void OnPointerUp(PointerEventData&) override { log->push_back("Up"); }
  void OnPointerClick(PointerEventData&) override { log->push_back("Click"); }
  void OnInitializePotentialDrag(PointerEventData&) override { log->push_back("Potential"); }
  void OnBeginDrag(PointerEventData&) override { log->push_back("BeginDrag"); }
  // Drag events in a row are logged once, so the expected lists do not depend on how many frames a
  // drag takes. The empty check comes first because back() needs an element.
  void OnDrag(PointerEventData&) override {
    if (log->empty() || log->back() != "Drag") log->push_back("Drag");
  }
  void OnEndDrag(PointerEventData&) override { log->push_back("EndDrag"); }
};

class EventTest : public UiTest {
 protected:
  // A 200 x 200 box at the screen centre listening to everything; its child, a raycast
  // target without handlers, covers its upper half.
  void BuildBox() {
    t.LoadScene("ui", [&](Scene&) {
      Canvas& canvas = Canvas::Create("Canvas");
      RectTransform& box = Element("Box", canvas.transform(), {}, {200, 200});
      box.gameObject()->AddComponent<Image>();
      box.gameObject()->AddComponent<Listener>()->log = &log;
      Element("Cap", box.transform(), {0, 50}, {200, 100}).gameObject()->AddComponent<Image>();
    });
  }

  std::vector<std::string> log;
};

TEST_F(EventTest, ATapEntersPressesReleasesClicksAndLeaves) {
  BuildBox();
  // 50 below the centre is the half of the box that the child leaves free, so the box itself is
  // hit.
  t.Tap(kCenter + Vector2(0, -50));
  EXPECT_EQ(log, (std::vector<std::string>{"Enter", "Down", "Potential", "Up", "Click", "Exit"}));
}

TEST_F(EventTest, EventsOnAChildWithoutHandlersReachItsParent) {
  BuildBox();
  // This point is on the child. It has no handlers, so each event climbs to the box and the log
  // matches that of a direct hit.
  t.Tap(kCenter + Vector2(0, 50));
  EXPECT_EQ(log, (std::vector<std::string>{"Enter", "Down", "Potential", "Up", "Click", "Exit"}));
}

TEST_F(EventTest, MovingPastTheThresholdDrags) {
  BuildBox();
  t.Press(kCenter);
  t.Drag(kCenter + Vector2(4, 0));
  EXPECT_EQ(std::count(log.begin(), log.end(), "BeginDrag"), 0) << "a small wobble is no drag";
  // 30 px passes the drag threshold, which the 4 px move before it did not. The box reaches 100 px
  // to each side, so the finger stays on it throughout and the lost click comes from distance
  // alone.
  t.Drag(kCenter + Vector2(30, 0));
  t.Drag(kCenter + Vector2(60, 0));
  t.Release(kCenter + Vector2(60, 0));
  // 60 px is past the click threshold: the drag ends without a click.
  EXPECT_EQ(log, (std::vector<std::string>{"Enter", "Down", "Potential", "BeginDrag", "Drag", "Up",
                                           "EndDrag", "Exit"}));
  log.clear();
  t.Press(kCenter);
  // 30 px lies between the two thresholds: far enough to begin a drag, near enough to leave the
  // click.
  t.Drag(kCenter + Vector2(30, 0));
  t.Release(kCenter + Vector2(30, 0));
  EXPECT_EQ(std::count(log.begin(), log.end(), "BeginDrag"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Click"), 1) << "a short drag still clicks";
}

TEST_F(EventTest, EventTriggersRunBoundMethodsAndCallbacks) {
  t.LoadScene("ui", [&](Scene&) {
    Canvas& canvas = Canvas::Create("Canvas");
    RectTransform& pump = Element("PumpButton", canvas.transform(), {}, {100, 100});
    pump.gameObject()->AddComponent<Image>();
    auto* trigger = pump.gameObject()->AddComponent<EventTrigger>();
    // One event gets a method bound by name and the other a callback, so each kind can be seen to
    // run at its own moment and not at the other's.
    trigger->On(EventTriggerType::PointerDown).Bind(*MakeReceiver().gameObject(), "Receiver.Hit");
    trigger->On(EventTriggerType::PointerUp).AddListener([&](PointerEventData&) { log.push_back("up"); });
  });
  t.Press(kCenter);
  EXPECT_EQ(heard.calls, std::vector<std::string>{"Hit"});
  EXPECT_TRUE(log.empty());
  t.Release(kCenter);
  EXPECT_EQ(log, std::vector<std::string>{"up"});
}

TEST_F(EventTest, PressingASelectableSelectsItAndPressingElsewhereDeselects) {
  int updates = 0;
  Button* a = nullptr;
  Button* b = nullptr;
  t.LoadScene("ui", [&](Scene&) {
    Canvas& canvas = Canvas::Create("Canvas");
    a = &MakeButton("A", canvas.transform(), {0, 100});
    b = &MakeButton("B", canvas.transform(), {0, -100});
    auto* trigger = a->gameObject()->AddComponent<EventTrigger>();
    // Sits on A alone, so the counter grows only while A is the selected object.
    trigger->On(EventTriggerType::UpdateSelected).AddListener([&](PointerEventData&) { ++updates; });
  });
  EventSystem& events = *EventSystem::Current();
  t.Tap(kCenter + Vector2(0, 100));
  EXPECT_EQ(events.currentSelectedGameObject(), a->gameObject());
  EXPECT_EQ(a->state(), Selectable::State::Selected);
  // The tap may already have taken frames with A selected, so the count is compared with this
  // value and not with zero.
  const int before = updates;
  t.Step(3);
  EXPECT_EQ(updates, before + 3) << "the selected object hears of every frame";
  t.Tap(kCenter + Vector2(0, -100));
  EXPECT_EQ(events.currentSelectedGameObject(), b->gameObject());
  EXPECT_EQ(a->state(), Selectable::State::Normal);
  // This is 300 above the centre. A reaches from 60 to 140 above it, so the tap meets no
  // selectable and clears the selection.
  t.Tap(kCenter + Vector2(0, 300));
  EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
}

TEST_F(EventTest, TextsShowInTheSceneDump) {
  t.LoadScene("ui", [&](Scene&) {
    Canvas& canvas = Canvas::Create("Canvas");
    Element("levelText", canvas.transform(), {}, {200, 50}).gameObject()->AddComponent<Text>()->SetText("Level 3");
  });
  const auto dump = SceneTools::Dump();
  // The outer dump() writes compact JSON without spaces, so the text searched for has none after
  // its colon.
  EXPECT_NE(dump.dump().find("\"text\":\"Level 3\""), std::string::npos) << dump.dump();
}

TEST_F(EventTest, AWorldSpaceCanvasIsHitThroughTheMainCamera) {
  t.LoadScene("ui", [&](Scene&) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>();
    eye->transform()->SetPosition({0, 0, -10});
    Canvas& board = Canvas::Create("Board", RenderMode::WorldSpace);
    // Sizes here are world units: the board is 4 x 2, and the 2 x 2 sign centred at x 1 covers its
    // right half, from 0 to 2.
    board.rectTransform().SetSizeDelta({4, 2});
    Button& button = MakeButton("Sign", board.transform(), {1, 0}, {2, 2});
    button.onClick.Bind(*MakeReceiver().gameObject(), "Receiver.Hit");
  });
  // The sign's place on screen depends on the camera's projection, so it is asked for rather than
  // written as a number.
  const auto center = UiHelpers::ScreenCenter(*GameObject::Find("Sign"));
  ASSERT_TRUE(center.has_value());
  EXPECT_GT(center->x, kCenter.x);
  EXPECT_NEAR(center->y, kCenter.y, 0.5f);
  t.Tap(*center);
  EXPECT_EQ(heard.calls.size(), 1u);
  // Mirrors the sign's point about the screen centre, which lands on the board at about x -1.
  t.Tap(kCenter - Vector2(center->x - kCenter.x, 0));
  EXPECT_EQ(heard.calls.size(), 1u) << "the left half of the board has no button";
}

class ScrollTest : public UiTest {
 protected:
  // A 200 x 300 view at the screen centre on a 200 x 900 list; the list's top starts at the
  // view's top (vertical position 1). A button sits on the list's first row.
  void SetUp() override {
    t.LoadScene("ui", [&](Scene&) {
      Canvas& canvas = Canvas::Create("Canvas");
      RectTransform& view = Element("View", canvas.transform(), {}, {200, 300});
      view.gameObject()->AddComponent<Image>();
      scroll = view.gameObject()->AddComponent<ScrollRect>();
      scroll->horizontal = false;
      RectTransform& content = Element("Content", view.transform(), {}, {200, 900});
      content.SetAnchors({0, 1}, {1, 1});
      // With anchors and pivot at the top, the anchored y is the distance scrolled: 0 shows the
      // start of the list and 900 - 300 = 600 its end.
      content.SetPivot({0.5f, 1});
      // The anchors span the view's width, so an x of 0 means exactly as wide as the view.
      content.SetSizeDelta({0, 900});
      content.SetAnchoredPosition({0, 0});
      scroll->content = &content;
      Button& row = MakeButton("Row", content.transform(), {}, {200, 100});
      row.GetComponent<RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
      // The row is 100 high and centred 50 below the list's top. The view's top is 150 above the
      // screen centre, so the row's centre is 100 above it, where the drag test presses.
      row.GetComponent<RectTransform>()->SetAnchoredPosition({0, -50});
      row.onClick.Bind(*MakeReceiver().gameObject(), "Receiver.Hit");
    });
  }
  // How far the list has moved up; negative when it is pulled down past its start.
  float Top() { return scroll->content->anchoredPosition().y; }

  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, NormalisedPositionsRunFromBottomToTop) {
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(Top(), 600, 1e-3);
  // The offset is (1 - position) * 600, so the halfway position gives 300.
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(Top(), 300, 1e-3);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4);
}

TEST_F(ScrollTest, DraggingOverAButtonScrollsInsteadOfClicking) {
  const Vector2 row = kCenter + Vector2(0, 100);
  t.Press(row);
  t.Drag(row + Vector2(0, 60));
  // The first 60 px go into beginning the drag and do not move the list. Only the second 60 px do,
  // hence 60 and not 120 below.
  t.Drag(row + Vector2(0, 120));
  EXPECT_NEAR(Top(), 60, 1e-3) << "the list follows from where the drag began";
  t.Release(row + Vector2(0, 120));
  EXPECT_TRUE(heard.calls.empty());
}

TEST_F(ScrollTest, AnOverDragSpringsBackAndAFlingGlidesOn) {
  const Vector2 from = kCenter;
  t.Press(from);
  t.Drag(from - Vector2(0, 100));
  t.Drag(from - Vector2(0, 200));
  EXPECT_LT(Top(), 0) << "past the top edge";
  EXPECT_GT(Top(), -200) << "but held back by the rubber band";
  t.Release(from - Vector2(0, 200));
  // A second is enough for the list to settle, so the fling below starts from the top edge again.
  t.StepSeconds(1);
  EXPECT_NEAR(Top(), 0, 1) << "pulled back inside";
  // A fling under time scale 0: the list still glides on real time.
  Time::SetTimeScale(0);
  t.Press(from);
  // Several moves in the same direction give the list a speed to keep after the release.
  for (int i = 1; i <= 4; ++i) t.Drag(from + Vector2(0, 40.0f * i));
  t.Release(from + Vector2(0, 160));
  const float released = Top();
  t.StepSeconds(0.25f);
  const float first = Top() - released;
  t.StepSeconds(0.25f);
  // The distance covered in the second quarter second alone. Comparing two equal spans shows the
  // slowing without fixing the rate.
  const float second = Top() - released - first;
  EXPECT_GT(first, 10);
  EXPECT_GT(second, 0);
  EXPECT_LT(second, first) << "the glide slows down";
}

TEST_F(ScrollTest, AClampedListStopsAtItsEdge) {
  // The same drag as in the elastic test above, but this mode lets the list go no further than its
  // edge.
  scroll->movementType = ScrollRect::MovementType::Clamped;
  t.Press(kCenter);
  t.Drag(kCenter - Vector2(0, 100));
  t.Drag(kCenter - Vector2(0, 200));
  EXPECT_NEAR(Top(), 0, 1e-3);
  t.Release(kCenter - Vector2(0, 200));
}

class ToggleTest : public UiTest {
 protected:
  void SetUp() override {
    t.LoadScene("ui", [&](Scene&) {
      Canvas& canvas = Canvas::Create("Canvas");
      group = canvas.gameObject()->AddComponent<ToggleGroup>();
      for (int i = 0; i < 3; ++i) {
        // The tabs are 80 high and 100 apart, so they do not overlap and a tap on one centre meets
        // a single toggle.
        RectTransform& rect = Element("Tab" + std::to_string(i), canvas.transform(), {0, 100.0f * i}, {80, 80});
        rect.gameObject()->AddComponent<Image>();
        Toggle& toggle = *rect.gameObject()->AddComponent<Toggle>();
        RectTransform& mark = Element("Check", rect.transform(), {}, {40, 40});
        // The check mark's image is shown and hidden with the toggle, which the tests read through
        // its enabled flag.
        toggle.graphic = mark.gameObject()->AddComponent<Image>();
        toggle.SetGroup(group);
        tabs.push_back(&toggle);
      }
      // Only the middle tab reports its changes, so heard.values holds its history and no other
      // tab's.
      tabs[1]->onValueChanged.Bind(*MakeReceiver().gameObject(), "Receiver.Value");
    });
    // The group needs a frame to turn its first toggle on, and the tests count on tab 0 being on
    // when they start.
    t.Step();
  }
  void TapTab(int i) { t.Tap(kCenter + Vector2(0, 100.0f * i)); }

  ToggleGroup* group = nullptr;
  std::vector<Toggle*> tabs;
};

TEST_F(ToggleTest, AGroupKeepsExactlyOneToggleOn) {
  EXPECT_TRUE(tabs[0]->isOn()) << "the group turns its first toggle on when none is";
  TapTab(1);
  EXPECT_FALSE(tabs[0]->isOn());
  EXPECT_TRUE(tabs[1]->isOn());
  EXPECT_TRUE(tabs[1]->graphic->enabled());
  EXPECT_FALSE(tabs[0]->graphic->enabled());
  TapTab(1);
  EXPECT_TRUE(tabs[1]->isOn()) << "the last toggle on stays on";
  // Turning tab 2 on makes the group turn tab 1 off, which reports the 0. The second tap on tab 1
  // changed nothing and so added no value.
  TapTab(2);
  EXPECT_EQ(heard.values, (std::vector<float>{1, 0})) << "on, then off again";
  EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{tabs[2]});
}

TEST_F(ToggleTest, AGroupThatAllowsSwitchingOffCanBeEmpty) {
  group->allowSwitchOff = true;
  // Tab 0 is already on after SetUp(), so this tap switches it off, which the group now permits.
  TapTab(0);
  EXPECT_FALSE(group->AnyTogglesOn());
  tabs[2]->SetIsOn(true);
  group->SetAllTogglesOff();
  EXPECT_FALSE(tabs[2]->isOn());
}

}  // namespace
}  // namespace sv::test
