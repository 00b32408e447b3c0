#include "hub/ballsort/RowSortScene.h"

#include "hub/CanvasKit.h"
#include "hub/CoinCounter.h"
#include "hub/ballsort/BallKind.h"
#include "hub/ballsort/GizmosController.h"
#include "hub/ballsort/Placeholders.h"
#include "hub/ballsort/SortItRowCollider.h"
#include "hub/ballsort/SortStage.h"
#include "hub/ballsort/SorterManager.h"
#include "hub/ballsort/sortingManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hub {
namespace {

// Sizes in world units. The zones are thin and stay out of the pointer's ray, so a press
// always finds the ball; a slot catches a ball only near its centre, and a row counts a ball
// only on its own line, never one between two rows.
constexpr float kBallDiameter = 0.8f;
constexpr float kBodyRadius = 0.4f;
constexpr float kCatcherRadius = 0.3f;  // of the ball's own size
const sv::Vector3 kSlotZone{0.3f, 0.3f, 0.3f};
constexpr float kRowZoneHeight = 0.3f;
const sv::Vector3 kTowardCamera{0, 0, -1};

const sv::Color kSky{0.1f, 0.22f, 0.3f};
const sv::Color kShelf{0.62f, 0.44f, 0.26f};
const sv::Color kHollow{0.05f, 0.1f, 0.14f};
const sv::Color kWindow{0.12f, 0.15f, 0.27f};
const sv::Color kGo{0.2f, 0.68f, 0.32f};
const sv::Color kHome{0.33f, 0.44f, 0.68f};

constexpr const char* kHint =
    "Drag the balls into the slots. Give every row one kind of ball and leave one row empty.";

void Zone(sv::GameObject& object, sv::Vector3 size) {
  object.SetLayer(sv::Physics::kIgnoreRaycastLayer);
  auto& box = *object.AddComponent<sv::BoxCollider>();
  box.SetSize(size);
  box.SetIsTrigger(true);
}

// Larger grids and more kinds as the levels go on; every level leaves room for one row to end
// up empty. "RowSortLevel" moves on with each level passed.
std::vector<Layouts::Layout> RowLevels() {
  return {
      {"RRRB", "BBB.", "YYYY", "R..."},
      {"RRB.", "BBR.", "YYYR", ".YB."},
      {"RBYRB", "YR.BY", "BRY.R", ".Y.B."},
      {"RGB.", "YRGB", "G.YR", "BY.G", "R.BY"},
      {"Y..RG", "BRYRB", "RRYBY", "G.BBG", "G..GY"},
      {"PBPG", "Y.GY", "YRYG", "B.G.", "BB.R", "RPRP"},
  };
}

}  // namespace

const Layouts& RowSortScene::Levels() {
  static const Layouts levels("RowSortLevel", RowLevels());
  return levels;
}

void RowSortScene::Build(sv::Scene&) {
  const Layouts::Layout& layout = Levels().Shown();
  SortStage::Make({0, 0, -10}, {0, 0, 0}, kSky);

  sv::GameObject& root = *sv::GameObject::Create("sortingManager");
  auto& game = *root.AddComponent<sortingManager>();
  auto& exit = *root.AddComponent<SorterManager>();

  sv::Transform& rows = *sv::GameObject::Create("Rows")->transform();
  sv::Transform& balls = *sv::GameObject::Create("Balls")->transform();
  const float top = kRowGap * static_cast<float>(layout.size() - 1) / 2;
  for (size_t r = 0; r < layout.size(); ++r) {
    const float y = top - kRowGap * static_cast<float>(r);
    game.allColliders.emplace_back(&BuildRow(layout[r], y, rows, balls));
  }

  sv::Transform& canvas = SortStage::Canvas();
  game.coinsText = &CoinCounter::Badge(canvas, {1, 1}, {-16, -20});
  SortStage::Hint(canvas, kHint);
  BuildPanels(canvas, game, exit);
}

sv::GameObject& RowSortScene::BuildRow(const std::string& slots, float y, sv::Transform& rows,
                                       sv::Transform& balls) {
  sv::GameObject& row = *sv::GameObject::Create("Row", &rows);
  row.transform()->SetPosition({0, y, 0});
  const float width = kSlotGap * static_cast<float>(slots.size());
  Zone(row, {width, kRowZoneHeight, kSlotZone.z});
  row.AddComponent<SortItRowCollider>();
  SortStage::Shape(sv::PrimitiveType::Cube, "Shelf", *row.transform(), {0, -0.5f, 0.1f},
                   {width + 0.2f, 0.12f, 0.9f}, kShelf);

  const float left = -kSlotGap * static_cast<float>(slots.size() - 1) / 2;
  for (size_t c = 0; c < slots.size(); ++c) {
    sv::GameObject& slot = *sv::GameObject::Create("Slot", row.transform());
    slot.transform()->SetLocalPosition({left + kSlotGap * static_cast<float>(c), 0, 0});
    Zone(slot, kSlotZone);
    slot.AddComponent<Placeholders>();
    // A hollow behind the slot shows where a ball can go.
    SortStage::Shape(sv::PrimitiveType::Cylinder, "Hollow", *slot.transform(), {0, 0, 0.45f},
                     {0.86f, 0.02f, 0.86f}, kHollow)
        .transform()
        ->SetLocalEulerAngles({90, 0, 0});
    if (slots[c] != Layouts::kFree) BuildBall(slots[c], slot.transform()->position(), balls);
  }
  return row;
}

// The body carries the "PlaceHolder" tag rows count by and takes the presses; its first child
// is the visible ball, named after its kind, whose smaller "Ball" collider the slots catch.
void RowSortScene::BuildBall(char code, sv::Vector3 at, sv::Transform& balls) {
  sv::GameObject& body = *sv::GameObject::Create("Ball", &balls);
  body.SetTag(SortItRowCollider::kBodyTag);
  body.transform()->SetPosition(at);
  body.AddComponent<sv::Rigidbody>()->SetIsKinematic(true);
  body.AddComponent<sv::SphereCollider>()->SetRadius(kBodyRadius);
  body.AddComponent<GizmosController>();

  sv::GameObject& ball = BallKind::Of(code).Make(kBallDiameter, body.transform(), kTowardCamera);
  ball.SetTag(Placeholders::kCatcherTag);
  ball.AddComponent<sv::SphereCollider>()->SetRadius(kCatcherRadius);
}

void RowSortScene::BuildPanels(sv::Transform& canvas, sortingManager& game, SorterManager& exit) {
  auto& panel = CanvasKit::Cover("complete", canvas);
  CanvasKit::Fill(panel, {0, 0, 0, 0.55f}, true);
  auto& window = CanvasKit::Box("Window", *panel.transform(), {440, 300});
  CanvasKit::Fill(window, kWindow, true);
  CanvasKit::Label(CanvasKit::Box("Title", *window.transform(), {420, 70}, {0, 85}), "SORTED!", 44,
                   {1.0f, 0.82f, 0.25f});
  CanvasKit::MakeButton("NextButton", *window.transform(), "NEXT", kGo, {300, 80}, {0, -30}, game,
                        "next");
  panel.gameObject()->SetActive(false);
  game.complete = panel.gameObject();

  auto& home =
      CanvasKit::MakeButton("HomeButton", canvas, "HOME", kHome, {180, 64}, {}, exit, "NextScene");
  SortStage::Pin(sv::RectTransform::Of(*home.gameObject()), {0, 1}, {16, -24});
  home.gameObject()->SetActive(false);
  exit.next = home.gameObject();
}

}  // namespace hub
