#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "baseball/foundation/ui/UIVTable.h"
#include "baseball/foundation/ui/UIVTableItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Pointer.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/UIRoot.h"
#include "platform/ui2d/UISprite.h"
#include "tests/baseball/foundation/ui/TouchArea.h"
#include "tests/support/TestApp.h"

namespace baseball::testing {

// A vertical list in the middle of the test app's 540 x 960 screen (a 2D root 480 units high,
// so one unit is two pixels): its hit area and visible area are 300 units high, between a top
// marker 150 above its centre and a bottom marker 150 below.
struct ListScreen {
  static constexpr float kTop = 150;
  static constexpr float kBottom = -150;

  sv::UIRoot* root = nullptr;
  UIVTable* table = nullptr;
  int events = 0;

  void Build(sv::test::TestApp& app) {
    sv::Pointer::SetOverUI(false);
    app.LoadScene("menu", [&](sv::Scene&) {
      root = sv::UIRoot::Create("UI Root", 480);
      sv::GameObject* go = TouchArea(root->transform(), "Table", {270, 300});
      table = go->AddComponent<UIVTable>();
      table->top = Marker(go, "Top", kTop);
      table->bottom = Marker(go, "Bottom", kBottom);
      table->SelectionChangeEvent.Subscribe(this, [this] { ++events; });
    });
  }

  static sv::Transform* Marker(sv::GameObject* table, const std::string& name, float y) {
    sv::GameObject* marker = sv::GameObject::Create(name, table->transform());
    marker->transform()->SetLocalPosition({0, y, 0});
    return marker->transform();
  }

  // An item object drawn as a bar of its height, described by its own UIVTableItem.
  static sv::GameObject* Item(const std::string& name, float height, bool sticky = false) {
    sv::GameObject* go = sv::GameObject::Create(name);
    auto* sprite = go->AddComponent<sv::UISprite>();
    sprite->SetSpriteName("white");
    sprite->SetDimensions(260, int(height) - 4);
    auto* described = go->AddComponent<UIVTableItem>();
    described->Height = height;
    described->StickToTop = sticky;
    return go;
  }

  void AddItems(const std::vector<float>& heights) {
    for (float h : heights)
      table->AddItem(Item("Row " + std::to_string(table->GetItemsCount()), h),
                     table->GetItemsCount());
  }

  // The item's local y in the container.
  float ItemY(int index) const {
    return table->GetItemInstance(index)->transform()->localPosition().y;
  }

  // A touch on the list that first moves 10 pixels up (picking the direction, moving nothing),
  // then by each step in units (up positive), and lifts where it is.
  static void Drag(sv::test::TestApp& app, const std::vector<float>& steps) {
    sv::Vector2 at{270, 480};
    app.Press(at);
    at.y += 10;
    app.Drag(at);
    for (float units : steps) {
      at.y += units * 2;
      app.Drag(at);
    }
    app.Release(at);
  }
};

}  // namespace baseball::testing
