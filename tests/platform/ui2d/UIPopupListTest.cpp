/*
 * Opens a popup list by touch, picks an item or presses elsewhere, and checks the value, the label
 * and the number of changes reported. The open list is an object under the screen's top node with
 * one child per item, named after it, which is how Item finds what to tap. The tests run one more
 * frame after the closing tap before they look for the list.
 */
#include <gtest/gtest.h>

#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UIPopupList.h"
#include "tests/platform/ui2d/UITestScreen.h"

namespace sv::test {
namespace {

struct PopupFixture {
  // Declared first, as the popup's handler counts into it and must not outlive it.
  int changes = 0;
  TestApp app;
  UITestScreen screen;
  UIPopupList* popup = nullptr;
  UILabel* shown = nullptr;

  PopupFixture() {
    screen.Build(app, [&](UITestScreen& s) {
      UISprite* box = UITestScreen::Sprite(s.top(), "Innings", {0, 100}, 120, 24, 0, true);
      popup = box->gameObject()->AddComponent<UIPopupList>();
      popup->items = {"1 innings", "3 innings", "6 innings", "9 innings"};
      GameObject* text = GameObject::Create("Label", box->transform());
      shown = text->AddComponent<UILabel>();
      popup->textLabel = shown;
      popup->onChange.Subscribe(&changes, [this] { ++changes; });
    });
  }

  // Gives null when the list is closed or has no such item, so a test has to check before it taps.
  UIWidget* Item(const std::string& name) const {
    Transform* list = screen.top()->Find("Drop-down List/Background/" + name);
    return list ? list->gameObject()->GetComponent<UIWidget>() : nullptr;
  }
};

TEST(UIPopupList, ClickOpensTheListAndAnItemBecomesTheValue) {
  PopupFixture f;
  f.popup->SetValue("3 innings");
  f.popup->SetValue("3 innings");
  EXPECT_EQ(f.changes, 1) << "only a change is reported";
  EXPECT_EQ(f.shown->text(), "3 innings");

  f.app.Tap(f.screen.ScreenOf(*f.popup->GetComponent<UIWidget>()));
  ASSERT_TRUE(f.popup->isOpen());
  UIWidget* nine = f.Item("9 innings");
  ASSERT_NE(nine, nullptr);
  // The list hangs below the popup.
  EXPECT_LT(nine->worldCorners()[1].y, f.popup->GetComponent<UIWidget>()->worldCorners()[0].y);
  f.app.Tap(f.screen.ScreenOf(*nine));
  f.app.Step();
  EXPECT_EQ(f.popup->value(), "9 innings");
  EXPECT_EQ(f.shown->text(), "9 innings");
  // One change from SetValue and one from the tap.
  EXPECT_EQ(f.changes, 2);
  EXPECT_FALSE(f.popup->isOpen());
  EXPECT_EQ(f.screen.top()->Find("Drop-down List"), nullptr);
}

TEST(UIPopupList, APressOutsideClosesTheListUnchanged) {
  PopupFixture f;
  f.popup->SetValue("1 innings");
  f.app.Tap(f.screen.ScreenOf(*f.popup->GetComponent<UIWidget>()));
  ASSERT_TRUE(f.popup->isOpen());
  // Near the corner of the window, away from both the popup and the list below it.
  f.app.Tap({20, 20});
  f.app.Step();
  EXPECT_FALSE(f.popup->isOpen());
  EXPECT_EQ(f.popup->value(), "1 innings");
  // The one change is the SetValue call; closing reports nothing.
  EXPECT_EQ(f.changes, 1);
}

}  // namespace
}  // namespace sv::test
