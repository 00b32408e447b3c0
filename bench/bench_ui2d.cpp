#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui2d/TweenAlpha.h"
#include "platform/ui2d/UICollider.h"
#include "platform/ui2d/UIDrawList.h"
#include "platform/ui2d/UIGrid.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UIPanel.h"
#include "platform/ui2d/UIRoot.h"
#include "platform/ui2d/UISprite.h"
#include "tests/support/TestApp.h"

using namespace sv;

namespace {

// Rewrites every label and lays the grid out again each frame, as a statistics screen that
// refreshes its numbers would.
struct Refresher : Component {
  static constexpr std::string_view kClassName = "Refresher";
  std::vector<UILabel*> labels;
  UIGrid* grid = nullptr;
  int frame = 0;
  void Update() override {
    ++frame;
    for (size_t i = 0; i < labels.size(); ++i) {
      labels[i]->SetText("[ffcc00]" + std::to_string(frame + i) + "[-] hits");
    }
    grid->Reposition();
  }
};

// A screen of `count` widgets: half sprites (rows with a hit area and a fading tween), half
// labels on them, in a clipped panel; each frame updates them, lays them out and builds the
// draw list.
void ScreenOfWidgets(benchmark::State& state) {
  test::TestApp t;
  const int rows = static_cast<int>(state.range(0)) / 2;
  UIRoot* root = nullptr;
  t.LoadScene("bench", [&](Scene&) {
    root = UIRoot::Create("UI Root", 480);
    GameObject* window = GameObject::Create("Window", root->transform());
    auto* panel = window->AddComponent<UIPanel>();
    panel->SetClipping(UIPanel::Clipping::SoftClip);
    panel->SetRect(0, 0, 260, 460);
    GameObject* content = GameObject::Create("Content", window->transform());
    auto* refresher = content->AddComponent<Refresher>();
    refresher->grid = content->AddComponent<UIGrid>();
    refresher->grid->maxPerLine = 5;
    refresher->grid->cellWidth = 52;
    refresher->grid->cellHeight = 20;
    for (int i = 0; i < rows; ++i) {
      GameObject* row = GameObject::Create("Row" + std::to_string(i), content->transform());
      auto* sprite = row->AddComponent<UISprite>();
      sprite->SetSpriteName("row");
      sprite->SetDimensions(50, 18);
      row->AddComponent<UICollider>();
      auto* fade = row->AddComponent<TweenAlpha>();
      fade->from = 0.5f;
      fade->style = UITweener::Style::PingPong;
      GameObject* text = GameObject::Create("Label", row->transform());
      auto* label = text->AddComponent<UILabel>();
      label->SetDimensions(48, 16);
      label->SetFontSize(12);
      label->SetDepth(1);
      refresher->labels.push_back(label);
    }
  });
  t.Step();
  size_t commands = 0;
  for (auto _ : state) {
    t.Step();
    commands = UIDrawList::Build(*root).commands().size();
    benchmark::DoNotOptimize(commands);
  }
  state.counters["drawn"] = double(commands);
  state.SetItemsProcessed(state.iterations() * rows * 2);
}
BENCHMARK(ScreenOfWidgets)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
