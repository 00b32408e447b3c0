#pragma once
#include <gtest/gtest.h>

#include <string>

#include "baseball/foundation/ui/UIXTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Pointer.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/UIRoot.h"
#include "platform/ui2d/UISprite.h"
#include "tests/baseball/foundation/ui/TouchArea.h"
#include "tests/support/TestApp.h"

namespace baseball::testing {

// A grid over the whole test screen (540 x 960 pixels, a 2D root 480 units high: one unit is
// two pixels and a world unit 240 units): columns 100 units apart, rows 80 units downwards.
// Item ids are column * 10 + row.
struct GridScreen {
  sv::UIRoot* root = nullptr;
  UIXTable* table = nullptr;
  int events = 0;

  // `setUp` adjusts the grid before it wakes with the scene.
  void Build(sv::test::TestApp& app, const std::function<void(UIXTable&)>& setUp = {}) {
    sv::Pointer::SetOverUI(false);
    app.LoadScene("menu", [&](sv::Scene&) {
      root = sv::UIRoot::Create("UI Root", 480);
      sv::GameObject* go = TouchArea(root->transform(), "Grid", {270, 480});
      table = go->AddComponent<UIXTable>();
      table->spacingX = 100;
      table->spacingY = -80;
      table->SelectionChangeEvent.Subscribe(this, [this] { ++events; });
      if (setUp) setUp(*table);
    });
    app.Step();
  }

  static sv::GameObject* Item(int id) {
    sv::GameObject* go = sv::GameObject::Create("Item " + std::to_string(id));
    auto* sprite = go->AddComponent<sv::UISprite>();
    sprite->SetSpriteName("white");
    sprite->SetDimensions(60, 60);
    return go;
  }

  // Columns of the given row counts, then column 0, row 0 selected at once.
  void Fill(const std::vector<int>& rows) {
    for (int rowCount : rows) {
      const int c = table->AddColumn();
      for (int r = 0; r < rowCount; ++r) table->AddItem(Item(c * 10 + r), c, c * 10 + r);
    }
    table->SetSelection(0, 0, false);
    events = 0;
  }

  sv::Transform* Container() const { return table->transform()->Find("Columns"); }
  sv::Transform* ColumnScale(int col) const {
    return Container()->Find("Column " + std::to_string(col) + " Scale");
  }
  sv::Transform* ColumnPivot(int col) const {
    return ColumnScale(col)->Find("Column " + std::to_string(col));
  }

  // A touch from the centre of the screen along the given pixel steps, lifted where it ends.
  static void Touch(sv::test::TestApp& app, const std::vector<sv::Vector2>& steps) {
    sv::Vector2 at{270, 480};
    app.Press(at);
    for (sv::Vector2 step : steps) {
      at += step;
      app.Drag(at);
    }
    app.Release(at);
  }
};

}  // namespace baseball::testing
