#include "hub/dragsort/DragSortScene.h"

#include <algorithm>

#include "hub/CanvasKit.h"
#include "hub/ballsort/BallKind.h"
#include "hub/ballsort/SortStage.h"
#include "hub/dragsort/DragDrop.h"
#include "hub/dragsort/Grid.h"
#include "hub/dragsort/MatchingManager.h"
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

// Sizes in world units. A place catches a piece only near its centre, so the ways between
// places stay open for a piece on its way to another place.
constexpr float kPieceDiameter = 0.9f;
constexpr float kCatcherRadius = 0.33f;  // of the piece's own size
const sv::Vector3 kCatchZone{0.3f, 0.6f, 0.3f};
const sv::Vector3 kTowardCamera{0, 1, 0};
const sv::Vector3 kScreenUp{0, 0, 1};
// Half the view's width per unit of camera height (60 degrees, 9:16), the camera height per
// unit of board depth that leaves room for the button above and the hint below, and how far
// (per unit of camera height) the board sits above the middle of the screen.
constexpr float kHalfWidthPerHeight = 0.325f;
constexpr float kHeightPerDepth = 1.5f;
constexpr float kBoardLift = 0.07f;

const sv::Color kSky{0.2f, 0.16f, 0.12f};
const sv::Color kTile{0.86f, 0.82f, 0.72f};
const sv::Color kGo{0.2f, 0.68f, 0.32f};

constexpr const char* kHint =
    "Drag a piece onto a free place. Three rows of one colour each win (a row of free places "
    "counts too).";

// High enough over the board to see it whole between the button and the hint.
float CameraHeight(const Layouts::Layout& layout) {
  const float width = DragSortScene::kGap * static_cast<float>(layout.front().size());
  const float depth = DragSortScene::kGap * static_cast<float>(layout.size());
  return std::max((width / 2 + 0.8f) / kHalfWidthPerHeight, depth * kHeightPerDepth);
}

void MakePiece(char code, SuitArea& place) {
  sv::GameObject& piece =
      BallKind::Of(code).Make(kPieceDiameter, place.transform(), kTowardCamera, kScreenUp);
  piece.SetTag(SuitArea::kPieceTag);
  piece.transform()->SetLocalPosition({0, SuitArea::kPieceHeight, 0});
  piece.AddComponent<sv::Rigidbody>()->SetIsKinematic(true);
  piece.AddComponent<sv::SphereCollider>()->SetRadius(kCatcherRadius);
  place.full = true;
  place.ContainedObject = DragSortScene::CategoryOf(code);
}

// Larger grids as the levels go on; none starts with three uniform rows. "DragSortLevel"
// moves on with each level passed.
std::vector<Layouts::Layout> DragLevels() {
  return {
      {"RR.", "GGR", "BBB", "..G"},
      {"RG.", ".BR", "GRB", "G.B"},
      {"BBG", "GRR", ".RG", "BG.", "B.R"},
      {"RRB.", "GG.B", "GBG.", ".BRR"},
      {"RRG.", "GBGR", ".BGB", "B.G.", "RBR."},
      {".GRG.", ".RBBB", "R...G", ".GGRB", "BRBRG"},
  };
}

}  // namespace

CatagoryObject DragSortScene::CategoryOf(char code) {
  switch (code) {
    case 'R':
      return CatagoryObject::red;
    case 'G':
      return CatagoryObject::green;
    case 'B':
      return CatagoryObject::blue;
    default:
      return CatagoryObject::empty;
  }
}

const Layouts& DragSortScene::Levels() {
  static const Layouts levels("DragSortLevel", DragLevels());
  return levels;
}

void DragSortScene::Build(sv::Scene&) {
  const Layouts::Layout& layout = Levels().Shown();
  const float height = CameraHeight(layout);
  const sv::Vector3 below{0, 0, -height * kBoardLift};
  SortStage::Make(below + sv::Vector3(0, height, 0), below, kSky, kScreenUp);

  sv::GameObject& root = *sv::GameObject::Create("GameManager");
  // The release is handled before the row check, so the move that completes a row counts.
  root.AddComponent<DragDrop>();
  auto& check = *root.AddComponent<MatchingManager>();

  sv::Transform& grid = *sv::GameObject::Create("Grid")->transform();
  sv::Transform& board = *sv::GameObject::Create("Board")->transform();
  const float top = kGap * static_cast<float>(layout.size() - 1) / 2;
  for (size_t r = 0; r < layout.size(); ++r) {
    check.grids.emplace_back(&BuildRow(layout[r], top - kGap * static_cast<float>(r), grid, board));
  }

  sv::Transform& canvas = SortStage::Canvas();
  SortStage::Hint(canvas, kHint);
  auto& button = CanvasKit::MakeButton("NextButton", canvas, "NEXT", kGo, {300, 84}, {},
                                       *root.GetComponent<DragDrop>(), "next");
  SortStage::Pin(sv::RectTransform::Of(*button.gameObject()), {0.5f, 1}, {0, -40});
  button.gameObject()->SetActive(false);
  check.next = button.gameObject();
}

// A place is an unscaled object holding only its piece, so a piece's size and height stay as
// made; its tile lies on the board beneath it.
Grid& DragSortScene::BuildRow(const std::string& places, float z, sv::Transform& grid,
                              sv::Transform& board) {
  auto& row = *sv::GameObject::Create("Row", &grid)->AddComponent<Grid>();
  const float left = -kGap * static_cast<float>(places.size() - 1) / 2;
  for (size_t c = 0; c < places.size(); ++c) {
    const sv::Vector3 at{left + kGap * static_cast<float>(c), 0, z};
    sv::GameObject& object = *sv::GameObject::Create("Place", row.transform());
    object.transform()->SetPosition(at);
    object.SetLayer(sv::Physics::kIgnoreRaycastLayer);
    auto& zone = *object.AddComponent<sv::BoxCollider>();
    zone.SetCenter({0, SuitArea::kPieceHeight, 0});
    zone.SetSize(kCatchZone);
    zone.SetIsTrigger(true);
    auto& area = *object.AddComponent<SuitArea>();
    if (places[c] != Layouts::kFree) MakePiece(places[c], area);
    row.row.emplace_back(&area);

    SortStage::Shape(sv::PrimitiveType::Cube, "Tile", board, at, {kGap - 0.2f, 0.1f, kGap - 0.2f},
                     kTile);
  }
  return row;
}

}  // namespace hub
