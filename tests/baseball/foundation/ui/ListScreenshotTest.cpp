#include <gtest/gtest.h>

#include <string>

#include "baseball/foundation/ui/UIVTable.h"
#include "baseball/foundation/ui/UIVTableItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Pointer.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UIPanel.h"
#include "platform/ui2d/UIRoot.h"
#include "platform/ui2d/UISprite.h"
#include "tests/baseball/foundation/ui/ListFixture.h"
#include "tests/platform/render/Offscreen.h"

namespace baseball::testing {
namespace {

using sv::Color;
using sv::GameObject;

sv::UISprite* Bar(GameObject* go, const Color& colour, int width, int height, int depth) {
  auto* sprite = go->AddComponent<sv::UISprite>();
  sprite->SetSpriteName("white");
  sprite->SetDimensions(width, height);
  sprite->SetColor(colour);
  sprite->SetDepth(depth);
  return sprite;
}

void Caption(GameObject* parent, const std::string& text, const Color& colour, int depth) {
  GameObject* go = GameObject::Create("Label", parent->transform());
  auto* label = go->AddComponent<sv::UILabel>();
  label->SetDimensions(220, 30);
  label->SetFontSize(22);
  label->SetColor(colour);
  label->SetDepth(depth);
  label->SetText(text);
}

const Color kBackground{0.08f, 0.1f, 0.16f, 1};
const Color kHeader{0.95f, 0.75f, 0.15f, 1};
const Color kRowA{0.25f, 0.45f, 0.8f, 1};
const Color kRowB{0.18f, 0.33f, 0.62f, 1};

// Two sections of nine rows under sticky headers (twenty items, 1160 units), in a list that
// shows 400 units (a 540 x 960 window, 480 units high), scrolled half way down (380).
TEST(ListScreenshot, StickyHeaderOverAListScrolledHalfWay) {
  sv::test::Offscreen view(540, 960);
  ASSERT_TRUE(view.window);
  sv::Pointer::SetOverUI(false);
  UIVTable* table = nullptr;
  view.app.LoadScene("menu", [&](sv::Scene&) {
    sv::UIRoot* root = sv::UIRoot::Create("UI Root", 480);
    Bar(GameObject::Create("Backdrop", root->transform()), kBackground, 270, 480, 0);
    GameObject* go = GameObject::Create("Table", root->transform());
    auto* panel = go->AddComponent<sv::UIPanel>();
    panel->SetDepth(1);
    panel->SetClipping(sv::UIPanel::Clipping::SoftClip);
    panel->SetRect(0, 0, 240, 400);
    table = go->AddComponent<UIVTable>();
    table->top = ListScreen::Marker(go, "Top", 200);
    table->bottom = ListScreen::Marker(go, "Bottom", -200);
  });
  int row = 0;
  for (const char* section : {"BATTERS", "PITCHERS"}) {
    GameObject* header = GameObject::Create(section);
    Bar(header, kHeader, 240, 40, 10);
    Caption(header, section, Color::black(), 11);
    table->AddItem(header, section, 40, true);
    for (int i = 0; i < 9; ++i, ++row) {
      GameObject* item = GameObject::Create("Row");
      Bar(item, row % 2 ? kRowB : kRowA, 232, 56, 1);
      Caption(item, "Player " + std::to_string(row + 1), Color::white(), 2);
      table->AddItem(item, row, 60, false);
    }
  }
  ASSERT_EQ(table->GetItemsCount(), 20);
  view.app.StepSeconds(1.5f);
  table->SetScrollY((1160 - 400) / 2.0f);
  view.app.Step(2);
  EXPECT_TRUE(view.window->Screenshot("baseball_list_sticky_header.png"));

  // One unit is two pixels and the list's centre is the window's: its top edge (200 units up)
  // at pixel row 880.
  auto at = [&](float units) { return view.Pixel(270, int(480 + units * 2)); };
  // The first header pinned under the top edge, the second header coming up mid-list (its top
  // edge 580 - 380 = 200 units under the top), rows between and below.
  EXPECT_TRUE(sv::test::Near(at(195), sv::Color32(kHeader), 4));
  EXPECT_TRUE(sv::test::Near(at(-30), sv::Color32(kHeader), 4));
  EXPECT_FALSE(sv::test::Near(at(100), sv::Color32(kHeader), 40));
  EXPECT_FALSE(sv::test::Near(at(-150), sv::Color32(kHeader), 40));
  // Nothing of the list shows outside its area: the rows scrolled above it are clipped.
  EXPECT_TRUE(sv::test::Near(at(210), sv::Color32(kBackground), 4));
  EXPECT_TRUE(sv::test::Near(at(-210), sv::Color32(kBackground), 4));
}

}  // namespace
}  // namespace baseball::testing
