/*
 * Drives the panel manager, the confirm dialog, the page view and its marks in small scenes built
 * by hand, without a court. The Panels fixture offers two plain panels and one animated one under
 * a common parent; the Pages fixture builds a scroll view with a chosen number of pages and
 * records the page changes it reports. Time is stepped explicitly, because closing animations and
 * object destruction finish after the call that starts them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "basketball/suite/modes/PanelManager.h"
#include "basketball/suite/screens/ConfirmDialog.h"
#include "basketball/suite/screens/PageView.h"
#include "basketball/suite/screens/PageViewMark.h"
#include "hub/CanvasKit.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "tests/support/TestApp.h"

namespace suite {
namespace {

// A panel's state machine: "Closed" at rest, "Opened" while "Open" holds, and a "Closing" of
// 0.3 s between the two when it is let go.
std::shared_ptr<sv::AnimatorController> PanelStates() {
  // Durations of 0 switch states without a blend, so the only time spent between open and closed
  // is the 0.3 s of Closing. Its exitTime of 1 makes it play to the end before Closed. Closing
  // also leads back to Opened, which lets a panel be reopened halfway through.
  auto states = std::make_shared<sv::AnimatorController>("Panel");
  states->AddParameter("Open", sv::AnimatorParameterType::Bool);
  states->AddState("Closed", 1, true);
  states->AddState("Opened", 1, true);
  states->AddState("Closing", 0.3f);
  states->Layer(0).defaultState = "Closed";
  states->AddTransition("Closed", "Opened").If("Open").duration = 0;
  states->AddTransition("Opened", "Closing").IfNot("Open").duration = 0;
  states->AddTransition("Closing", "Opened").If("Open").duration = 0;
  auto& done = states->AddTransition("Closing", "Closed");
  done.exitTime = 1;
  done.duration = 0;
  return states;
}

// The panels start switched off, as children 0, 1 and 2 of one screen in the order A, B, Animated.
// The raw pointers refer to objects of the loaded scene and are usable only while it lives.
class Panels : public ::testing::Test {
 protected:
  Panels() {
    t.LoadScene("Panels", [this](sv::Scene&) {
      manager = sv::GameObject::Create("MenuManager")->AddComponent<PanelManager>();
      sv::GameObject& screen = *sv::GameObject::Create("Screen");
      a = sv::GameObject::Create("A", screen.transform());
      b = sv::GameObject::Create("B", screen.transform());
      animated = sv::GameObject::Create("Animated", screen.transform());
      animated->AddComponent<sv::Animator>()->SetController(PanelStates());
      for (sv::GameObject* panel : {a, b, animated}) panel->SetActive(false);
    });
    t.Step();
  }

  sv::test::TestApp t;
  PanelManager* manager = nullptr;
  sv::GameObject *a = nullptr, *b = nullptr, *animated = nullptr;
};

TEST_F(Panels, OneOpenPanelDrawnAboveItsSiblings) {
  manager->OpenPanel(a);
  manager->OpenPanel(b);
  t.Step();
  EXPECT_FALSE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf());
  // B was created at index 1 of three siblings. Index 2 is the last place, and later siblings are
  // drawn over earlier ones.
  EXPECT_EQ(b->transform()->GetSiblingIndex(), 2);
  EXPECT_EQ(manager->current(), b);
  // Opening the open panel again changes nothing.
  manager->OpenPanel(b);
  EXPECT_EQ(manager->current(), b);
  // The immediate close takes effect within the call, so no step stands between it and the checks.
  manager->CloseCurrentImmediate();
  EXPECT_FALSE(b->activeSelf());
  EXPECT_EQ(manager->current(), nullptr);
}

TEST_F(Panels, AnAnimatedPanelGoesOffOnlyOnceClosed) {
  manager->OpenPanel(animated);
  t.Step(3);
  auto* animator = animated->GetComponent<sv::Animator>();
  EXPECT_TRUE(animator->GetBool("Open"));
  // Closing clears the Open flag at once but leaves the object on. Three steps later the animation
  // is still running; the 0.5 s after that outlasts its 0.3 s, and then the panel goes off.
  manager->CloseCurrent();
  EXPECT_FALSE(animator->GetBool("Open"));
  t.Step(3);
  EXPECT_TRUE(animated->activeSelf()) << "switched off before its closing animation ended";
  t.StepSeconds(0.5f);
  EXPECT_FALSE(animated->activeSelf());
}

TEST_F(Panels, OpenedAgainWhileClosingStaysOn) {
  manager->OpenPanel(animated);
  t.Step(3);
  manager->CloseCurrent();
  t.Step(3);
  // The first close is still waiting for its animation here. Reopening must cancel that wait, or
  // the panel would be switched off although it is current; the full second that follows is well
  // past the 0.3 s when this would happen.
  manager->OpenPanel(animated);
  t.StepSeconds(1);
  EXPECT_TRUE(animated->activeSelf());
  EXPECT_EQ(manager->current(), animated);
}

TEST_F(Panels, SubPanelsOpenOverTheCurrentWithoutReplacingIt) {
  manager->OpenPanel(a);
  manager->OpenSubPanel(b);
  // Null sub-panels are accepted and change nothing, both when opening and when closing.
  manager->OpenSubPanel(nullptr);
  manager->CloseSubPanel(nullptr);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf());
  EXPECT_EQ(manager->current(), a);
  manager->CloseSubPanel(b);
  t.Step();
  EXPECT_FALSE(b->activeSelf());
  EXPECT_EQ(manager->current(), a);
}

// Cancel switches the dialog off (and so destroys it) before its listener; confirm leaves it.
TEST(Dialogs, CancelClosesFirstConfirmLeavesTheDialogOpen) {
  sv::test::TestApp t;
  ConfirmDialog* dialog = nullptr;
  t.LoadScene("Dialog", [&](sv::Scene&) { dialog = sv::GameObject::Create("Confirm")->AddComponent<ConfirmDialog>(); });
  t.Step();
  std::vector<bool> activeInListener;
  dialog->AddConfirmListener([&](sv::GameObject& o) { activeInListener.push_back(o.activeSelf()); });
  dialog->AddCancelListener([&](sv::GameObject& o) { activeInListener.push_back(o.activeSelf()); });
  // Confirm comes first because it leaves the dialog usable, while cancel ends it. The recorded
  // pair reads: still on in the confirm listener, already off in the cancel listener. The object
  // can still be passed to that listener, and it is gone after the next step.
  dialog->ConfirmCallback();
  dialog->CancelCallBack();
  EXPECT_EQ(activeInListener, (std::vector<bool>{true, false}));
  t.Step();
  EXPECT_EQ(sv::GameObject::Find("Confirm"), nullptr);
}

class Pages : public ::testing::Test {
 protected:
  // The listener is attached before the pages are handed over, so a change reported during the
  // setup would be recorded as well. The content is wider than the view, 2000 against 400, which
  // gives the scroll position room to move sideways.
  void Make(int count) {
    t.LoadScene("Pages", [this, count](sv::Scene&) {
      sv::GameObject& canvas = *sv::GameObject::Create("Canvas");
      hub::CanvasKit::MakeCanvas(canvas, 0);
      sv::RectTransform& view = hub::CanvasKit::Box("View", *canvas.transform(), {400, 300});
      auto& scroll = *view.gameObject()->AddComponent<sv::ScrollRect>();
      scroll.vertical = false;
      scroll.content = &hub::CanvasKit::Box("Content", *view.transform(), {2000, 300});
      pages = view.gameObject()->AddComponent<PageView>();
      pages->content = scroll.content->transform();
      pages->OnPageChanged.Subscribe(this, [this](int i) { changes.push_back(i); });
      std::vector<sv::GameObject*> made;
      for (int i = 0; i < count; ++i) made.push_back(sv::GameObject::Create("Page"));
      pages->InitPageWithList(made);
    });
    t.Step();
  }
  // A drag of the scroll view from page `from`'s position by `delta`.
  void Drag(float delta) {
    // The event data stays at its defaults, so the length of the drag can come only from the
    // scroll position. That position must be at the current page when the drag begins and moved by
    // delta before it ends.
    sv::PointerEventData data;
    const float at = pages->positions()[pages->currentPage()];
    SetScroll(at);
    pages->OnBeginDrag(data);
    SetScroll(at + delta);
    pages->OnEndDrag(data);
  }
  void SetScroll(float x) { pages->GetComponent<sv::ScrollRect>()->SetHorizontalNormalizedPosition(x); }
  // This body runs before the members are destroyed, so the app t and its scene still exist when
  // the listener is removed.
  ~Pages() override { if (pages) pages->OnPageChanged.Unsubscribe(this); }

  sv::test::TestApp t;
  PageView* pages = nullptr;
  std::vector<int> changes;
};

TEST_F(Pages, FivePagesSpreadEvenlyAndTheFirstIsCurrent) {
  Make(5);
  // Page i of n sits at i / (n - 1): with five pages the step is 1 / 4 = 0.25.
  EXPECT_EQ(pages->positions(), (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
  // Asking for the page already current is no change, so nothing is reported; that page keeps its
  // full size and the others rest at 0.9.
  pages->SetPage(0, false);
  t.StepSeconds(0.5f);
  EXPECT_TRUE(changes.empty());
  EXPECT_FLOAT_EQ(pages->GetPageList()[0]->transform()->localScale().x, 1);
  for (int i = 1; i < 5; ++i) EXPECT_FLOAT_EQ(pages->GetPageList()[i]->transform()->localScale().x, 0.9f);
}

TEST_F(Pages, ADragTurnsOnePageAtMostAndNotPastTheEnds) {
  Make(5);
  struct Case {
    float delta;
    int page;
  };
  // From page 0: back past the start, a short drag, a long one, a short one back.
  for (const Case& c : {Case{-0.2f, 0}, Case{0.05f, 0}, Case{0.6f, 1}, Case{-0.04f, 1}, Case{-0.06f, 0}}) {
    Drag(c.delta);
    EXPECT_EQ(pages->currentPage(), c.page) << "drag " << c.delta;
  }
  for (int i = 0; i < 6; ++i) pages->NextPage();
  EXPECT_EQ(pages->currentPage(), 4);
  Drag(0.3f);
  EXPECT_EQ(pages->currentPage(), 4);
  // The 1 and the first 0 come from the drags, the rest from NextPage going 1, 2, 3, 4. The two
  // surplus calls and the drags that turned nothing add no entry.
  EXPECT_EQ(changes, (std::vector<int>{1, 0, 1, 2, 3, 4}));
}

TEST_F(Pages, OnePageAndOutOfRangeIndicesAreSafe) {
  Make(1);
  // A lone page sits at 0, where the even spread would divide by zero.
  EXPECT_EQ(pages->positions(), (std::vector<float>{0}));
  pages->SetPage(3, true);
  pages->SetPage(-1, true);
  EXPECT_EQ(pages->currentPage(), 0);
  EXPECT_TRUE(changes.empty());
}

TEST_F(Pages, NoPagesNoMove) {
  Make(0);
  pages->SetPage(0, true);
  pages->NextPage();
  // The index stays 0 even though no page 0 exists, so callers cannot use it to tell whether there
  // are pages.
  EXPECT_EQ(pages->currentPage(), 0);
}

// The dots follow the page shown; the first is on from the start.
TEST_F(Pages, MarksFollowThePage) {
  Make(3);
  PageViewMark* marks = nullptr;
  t.LoadScene("Marks", [&](sv::Scene&) {
    sv::Templates::Register("TestDot", [](sv::GameObject& dot) { dot.AddComponent<sv::Toggle>(); });
    sv::GameObject& view = *sv::GameObject::Create("View");
    // From here on pages means this new view and not the one Make built, so NextPage and the
    // fixture's destructor act on it.
    pages = view.AddComponent<PageView>();
    std::vector<sv::GameObject*> made{sv::GameObject::Create("P0"), sv::GameObject::Create("P1")};
    pages->InitPageWithList(made);
    marks = sv::GameObject::Create("Marks")->AddComponent<PageViewMark>();
    marks->toggleGroup = marks->gameObject()->AddComponent<sv::ToggleGroup>();
    // The dots are made from a template found by name, which is why TestDot is registered first.
    // The list is read after the step below, once the two dots exist.
    marks->toggleTemplate = "TestDot";
    marks->pageView = pages;
    marks->count = 2;
  });
  t.Step();
  auto on = [&] {
    std::vector<bool> lit;
    for (auto& dot : marks->toggleList) lit.push_back(dot->isOn());
    return lit;
  };
  EXPECT_EQ(on(), (std::vector<bool>{true, false}));
  pages->NextPage();
  EXPECT_EQ(on(), (std::vector<bool>{false, true}));
  marks->ShowPage(0);
  EXPECT_EQ(on(), (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace suite
