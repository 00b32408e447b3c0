/*
 * Checks when a tap on a canvas button becomes a click and what that click runs. Each scene holds
 * a button named "Next" whose onClick is bound to the receiver's Hit method, and the tests read
 * heard.calls to see which handlers ran and in what order. The parameterised suite alters the
 * surroundings of the button and taps it by name, while most of the other tests send presses,
 * drags and releases at screen positions through t. The scene has to be loaded before any pointer
 * input, because the load callback creates both the button and its binding.
 */
#include <functional>

#include "platform/core/Pointer.h"
#include "platform/input/InputScript.h"
#include "platform/log/Debug.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/platform/ui/UiFixture.h"
#include "tests/support/ShowOnStart.h"

namespace sv::test {
namespace {

// The button "Next" sits 200 units below the screen centre; each case changes the scene around
// it before the player taps it.
struct BlockCase {
  const char* name;
  std::function<void(Canvas&, Button&)> change;
  // Entries expected in heard.calls after one tap: 1 when the tap reaches the button, 0 when
  // something stops it.
  int clicks;
};

// Stretching over the whole parent makes the panel cover the button wherever it sits. The panel is
// added after the button, so it is the later sibling and lies on top unless a case reorders it.
Image& Panel(Transform* parent) {
  RectTransform& panel = RectTransform::Create("Panel", parent);
  panel.Stretch();
  return *panel.gameObject()->AddComponent<Image>();
}

// The button's own canvas keeps its default sorting order, so 5 puts this canvas in front of it
// and -5 puts it behind.
Canvas& OtherCanvas(int sortingOrder) {
  Canvas& canvas = Canvas::Create("Other");
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

class ButtonBlockTest : public UiTest, public testing::WithParamInterface<BlockCase> {};

TEST_P(ButtonBlockTest, TapReachesTheButtonOnlyWhenNothingCatchesIt) {
  t.LoadScene("ui", [&](Scene&) {
    Canvas& canvas = Canvas::Create("Canvas");
    Button& button = MakeButton("Next", canvas.transform(), {0, -200});
    button.onClick.Bind(*MakeReceiver().gameObject(), "Receiver.Hit");
    // The change runs last, once the button is built and bound, so a panel it adds to the same
    // canvas lands above the button.
    GetParam().change(canvas, button);
  });
  // PressButton must succeed even in the cases that expect no click: its result tells that the
  // button was found and tapped, not that onClick ran. The clicks are therefore counted
  // separately.
  ASSERT_TRUE(UiHelpers::PressButton(t, "Next"));
  EXPECT_EQ(static_cast<int>(heard.calls.size()), GetParam().clicks);
}

// The name field becomes the test's suffix, so it must be unique among the cases and made of
// characters GoogleTest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonBlockTest,
    testing::Values(
        BlockCase{"NothingAbove", [](Canvas&, Button&) {}, 1},
        BlockCase{"PanelAbove", [](Canvas& c, Button&) { Panel(c.transform()); }, 0},
        BlockCase{"PanelBelow",
                  [](Canvas& c, Button&) { Panel(c.transform()).transform()->SetAsFirstSibling(); }, 1},
        BlockCase{"PanelAboveNotATarget",
                  [](Canvas& c, Button&) { Panel(c.transform()).raycastTarget = false; }, 1},
        BlockCase{"PanelAboveInGroupThatLetsThrough",
                  [](Canvas& c, Button&) {
                    // The group sits on the panel's own object, so it lets rays through the panel
                    // without touching the button beside it.
                    Panel(c.transform()).gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
                  },
                  1},
        BlockCase{"PanelOnCanvasSortedAbove", [](Canvas&, Button&) { Panel(OtherCanvas(5).transform()); }, 0},
        BlockCase{"PanelOnCanvasSortedBelow", [](Canvas&, Button&) { Panel(OtherCanvas(-5).transform()); }, 1},
        BlockCase{"ButtonNotInteractable", [](Canvas&, Button& b) { b.SetInteractable(false); }, 0},
        BlockCase{"GroupAboveNotInteractable",
                  [](Canvas& c, Button&) { c.gameObject()->AddComponent<CanvasGroup>()->interactable = false; },
                  0},
        BlockCase{"ButtonDisabled", [](Canvas&, Button& b) { b.SetEnabled(false); }, 0}),
    [](const testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

class ButtonTest : public UiTest {
 protected:
  // The load callback fills in the pointer, so LoadScene has to run it before returning. The
  // reference points at a component of the loaded scene and is of use only while that scene lives.
  Button& Build() {
    Button* made = nullptr;
    t.LoadScene("ui", [&](Scene&) {
      Canvas& canvas = Canvas::Create("Canvas");
      made = &MakeButton("Next", canvas.transform(), {0, -200});
      made->onClick.Bind(*MakeReceiver().gameObject(), "Receiver.Hit");
    });
    return *made;
  }
  // With the screen centre at (270, 480) this is (270, 280). The button is 200 x 80, so it spans x
  // 170 to 370 and y 240 to 320.
  Vector2 ButtonCenter() { return kCenter + Vector2(0, -200); }
};

TEST_F(ButtonTest, BoundMethodsRunBeforeCallbacksOncePerClick) {
  Button& button = Build();
  button.onClick.AddListener([&] { heard.calls.push_back("callback"); });
  t.Tap(ButtonCenter());
  EXPECT_EQ(heard.calls, (std::vector<std::string>{"Hit", "callback"}));
  // Ten idle frames would show a click that repeats; the count must stay at two.
  t.Step(10);
  EXPECT_EQ(heard.calls.size(), 2u);
}

TEST_F(ButtonTest, AnInputScriptTapOnTheButtonPressesIt) {
  Build();
  std::string error;
  // The script spells out ButtonCenter() as plain numbers, so it has to change along with the
  // button's place or the screen size.
  auto script = InputScript::Parse("0.1 tap 270 280\n", error);
  ASSERT_TRUE(script) << error;
  // The script is advanced before each step, so the frame that follows sees the pointer state it
  // has just set.
  for (double now = 0; !script->finished(); now += t.frameTime) {
    script->Advance(now);
    t.Step();
  }
  t.Step(3);
  EXPECT_EQ(heard.calls, std::vector<std::string>{"Hit"});
}

TEST_F(ButtonTest, AComponentBindsByItsOwnClass) {
  Button& button = Build();
  // A binding to a component takes the bare method name, while one to a game object needs
  // "Class.Method". The binding from Build() is still there, so one tap gives two hits.
  button.onClick.Bind(*GameObject::Find("Receiver")->GetComponent<Receiver>(), "Hit");
  t.Tap(ButtonCenter());
  EXPECT_EQ(heard.calls, (std::vector<std::string>{"Hit", "Hit"}));
}

TEST_F(ButtonTest, AReleaseAwayFromTheButtonIsNoClick) {
  Build();
  t.Press(ButtonCenter());
  // 300 units up is y 580, far above the button's top edge at 320.
  t.Drag(ButtonCenter() + Vector2(0, 300));
  t.Release(ButtonCenter() + Vector2(0, 300));
  EXPECT_TRUE(heard.calls.empty());
  // A finger that wobbles a little on the button still clicks it.
  t.Press(ButtonCenter());
  // An offset of (25, 10) stays inside the 200 x 80 button and is short enough not to count as a
  // swipe.
  t.Drag(ButtonCenter() + Vector2(25, 10));
  t.Release(ButtonCenter() + Vector2(20, 0));
  EXPECT_EQ(heard.calls.size(), 1u);
}

// A swipe is no click: not one that slides out and back in, nor one that stays on the button
// all the way (a swipe of a game going on over a panel's button).
TEST_F(ButtonTest, ASwipeOverTheButtonClicksNothing) {
  Build();
  t.Press(ButtonCenter());
  t.Drag(ButtonCenter() + Vector2(0, 300));
  t.Drag(ButtonCenter());
  // The release is exactly where the press was, so comparing those two points would not reveal the
  // swipe; the way out and back has to count.
  t.Release(ButtonCenter());
  // This runs from x 190 to x 350, inside the button's 170 to 370, so leaving the button is not
  // what rules out the click.
  t.Swipe(ButtonCenter() - Vector2(80, 0), ButtonCenter() + Vector2(80, 0), 0.25f);
  EXPECT_TRUE(heard.calls.empty());
}

// A press that began as the button appeared under it (the button was not yet on screen) clicks
// nothing; the next press does.
TEST_F(ButtonTest, APressThatBeganAsTheButtonAppearedIsNoClick) {
  Button& button = Build();
  button.gameObject()->SetActive(false);
  // A frame passes with the button hidden, so it is off screen before the press begins.
  t.Step();
  // Created right before the tap, so that its start, which shows the button, falls within that
  // tap.
  GameObject::Create("Opener")->AddComponent<ShowOnStart>()->shown = button.gameObject();
  t.Tap(ButtonCenter());
  ASSERT_TRUE(button.gameObject()->activeSelf());
  EXPECT_TRUE(heard.calls.empty());
  t.Tap(ButtonCenter());
  EXPECT_EQ(heard.calls, std::vector<std::string>{"Hit"});
}

TEST_F(ButtonTest, ThePointerOverTheUiIsKeptFromColliders) {
  Build();
  t.Press(ButtonCenter());
  EXPECT_TRUE(Pointer::overUI());
  t.Release(ButtonCenter());
  EXPECT_TRUE(Pointer::overUI()) << "the release over the button is the UI's too";
  // The flag outlasts the release by design of this check, and it takes one more frame to clear.
  t.Step();
  EXPECT_FALSE(Pointer::overUI());
  t.Press(kCenter + Vector2(0, 300));
  EXPECT_FALSE(Pointer::overUI());
  t.Release(kCenter + Vector2(0, 300));
}

TEST_F(ButtonTest, TintFollowsPressAndInteractable) {
  Button& button = Build();
  auto* image = button.GetComponent<Image>();
  t.Press(ButtonCenter());
  EXPECT_EQ(button.state(), Selectable::State::Pressed);
  EXPECT_EQ(image->tint(), button.colors.pressed);
  t.Release(ButtonCenter());
  // The check is just that the pressed tint is gone, since a released button may rest in another
  // state than Normal, such as Selected.
  EXPECT_NE(image->tint(), button.colors.pressed);
  button.SetInteractable(false);
  EXPECT_EQ(image->tint(), button.colors.disabled);
  EXPECT_EQ(image->color(), Color::white()) << "the tint leaves the colour alone";
}

TEST_F(ButtonTest, BrokenBindingsAreLoggedAndSkipped) {
  Button& button = Build();
  GameObject& receiver = *GameObject::Find("Receiver");
  button.onClick.Bind(receiver, "Receiver.Missing");
  button.onClick.Bind(receiver, "Absent.Hit");
  button.onClick.Bind(receiver, "NoDot");
  GameObject* gone = GameObject::Create("Gone");
  button.onClick.Bind(*gone, "Receiver.Hit");
  Object::Destroy(gone);
  // Destruction is carried out by a later frame step, so one must pass before the tap for the
  // binding to find its object gone.
  t.Step();
  t.Tap(ButtonCenter());
  // The sound binding from Build() still runs, exactly once, beside the four broken ones.
  EXPECT_EQ(heard.calls, std::vector<std::string>{"Hit"});
  EXPECT_TRUE(Debug::Contains("Receiver.Missing"));
  EXPECT_TRUE(Debug::Contains("has no Absent"));
  EXPECT_TRUE(Debug::Contains("'NoDot'"));
  EXPECT_TRUE(Debug::Contains("its object is gone"));
}

TEST_F(ButtonTest, PressingAnUnknownButtonFails) {
  Build();
  EXPECT_FALSE(UiHelpers::PressButton(t, "Nowhere"));
  EXPECT_TRUE(Debug::Contains("Nowhere"));
}

}  // namespace
}  // namespace sv::test
