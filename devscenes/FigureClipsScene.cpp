/*
 * Lays out a grid of figures, one for each clip in a table, so the whole clip library can be seen
 * at once. Build aims a camera, fits it to the size of the grid and then calls MakeCell for every
 * table row. MakeCell dresses a figure, gives it the props its action needs and leaves the playing
 * to a ClipShowcase. The grid's shape comes from the screen size at build time, so a later change
 * of window does not rearrange it.
 */
#include "devscenes/FigureClipsScene.h"

#include <array>
#include <string_view>

#include "devscenes/ClipShowcase.h"
#include "devscenes/ViewFit.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/figure/ClipLibrary.h"
#include "platform/figure/Figure.h"
#include "platform/figure/FigureProps.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/TextMesh.h"

namespace devscenes {
namespace {

using sv::Color;
using sv::Vector3;
using L = sv::ClipLibrary;

// What a figure has in hand, which also decides its headgear. Ball goes to the right grip,
// BallLeft and Glove to the left, and Bat to the right with the left hand reaching for it.
enum class Holds { Nothing, Ball, BallLeft, Glove, Bat };

// One figure of the grid. A yaw of 0 faces the camera, as MakeCell adds it to a half turn.
struct Cell {
  std::string_view clip;
  float moment;  // the clip time the picture shows
  float yaw;     // how the figure is turned from facing the camera
  Holds holds;
};

// The order fills the grid row by row and also picks each figure's colours, so a row inserted in
// the middle shifts all that follow. The array size must equal the number of rows: a larger one
// would add blank cells with an empty clip name.
constexpr std::array<Cell, 19> kCells{{
    {L::kIdle, 0.6f, 20, Holds::Nothing},
    {L::kWalk, 0.0f, 70, Holds::Nothing},
    {L::kRun, 0.0f, 70, Holds::Nothing},
    {L::kThrow, 0.35f, 60, Holds::Ball},
    {L::kThrowLeft, 0.35f, -60, Holds::BallLeft},
    {L::kCatchHigh, 0.6f, 25, Holds::Glove},
    {L::kCatchMiddle, 0.6f, 35, Holds::Glove},
    {L::kCatchLow, 0.6f, 50, Holds::Glove},
    {L::kCatchStretch, 0.6f, 10, Holds::Glove},
    {L::kDive, 0.8f, -80, Holds::Glove},
    {L::kSlide, 0.8f, 80, Holds::Nothing},
    {L::kStance, 0.4f, -20, Holds::Bat},
    {L::kSwingUp, 0.18f, -20, Holds::Bat},
    {L::kSwingDown, 0.18f, -20, Holds::Bat},
    {L::kBunt, 0.6f, -20, Holds::Bat},
    {L::kCelebrate, 0.25f, 15, Holds::Nothing},
    {L::kBackAway, 0.5f, -40, Holds::Nothing},
    {L::kHitByPitch, 0.14f, -40, Holds::Nothing},
    {L::kFall, 1.2f, 60, Holds::Nothing},
}};

// Distances between the centres of neighbouring cells.
constexpr float kAcross = 2.6f, kDown = 3.1f;
// A figure stands 1.8 high over its spot, its label hangs below.
constexpr float kCellTop = 2.0f, kCellBottom = -0.5f;

// Five figures a row in a wide window, four in a tall one.
int Columns() { return sv::Screen::width() >= sv::Screen::height() ? 5 : 4; }
// Rounds up so that a part-filled last row counts: 19 cells make 4 rows of five or 5 rows of four.
int Rows() { return (static_cast<int>(kCells.size()) + Columns() - 1) / Columns(); }

const Color kSky{0.62f, 0.74f, 0.86f};
const Color kTile{0.46f, 0.62f, 0.4f};

// Skin and shirt use the same remainder, so they change together and the outfits repeat every
// three cells.
sv::FigureKit Kit(int index) {
  const Color skins[] = {{0.9f, 0.72f, 0.58f}, {0.62f, 0.43f, 0.3f}, {0.8f, 0.6f, 0.45f}};
  const Color shirts[] = {{0.85f, 0.16f, 0.14f}, {0.15f, 0.3f, 0.7f}, {0.95f, 0.95f, 0.92f}};
  return sv::FigureKit::Colors(skins[index % 3], {0.2f, 0.13f, 0.08f}, shirts[index % 3],
                               {0.9f, 0.9f, 0.86f}, {0.12f, 0.16f, 0.38f}, {0.1f, 0.1f, 0.1f});
}

// Puts what the action needs in the figure's hands; a bat gives the left hand a handle to
// reach for.
sv::Transform* Hold(sv::Figure& figure, Holds holds) {
  using sv::FigurePoint;
  using sv::FigureProps;
  // Every value has its case and there is no default, which lets a compiler warn when a new one is
  // left out.
  switch (holds) {
    case Holds::Nothing:
      return nullptr;
    case Holds::Ball:
    case Holds::BallLeft:
      figure.Attach(FigureProps::Ball(FigureProps::Paint(Color::white())),
                    *figure.point(holds == Holds::Ball ? FigurePoint::GripR : FigurePoint::GripL));
      return nullptr;
    case Holds::Glove:
      figure.Attach(FigureProps::Glove(FigureProps::Paint({0.55f, 0.32f, 0.14f})),
                    *figure.point(FigurePoint::GripL));
      return nullptr;
    case Holds::Bat: {
      sv::GameObject& bat = FigureProps::Bat(FigureProps::Paint({0.78f, 0.6f, 0.36f}));
      figure.Attach(bat, *figure.point(FigurePoint::GripR), {}, {180, 0, 0});
      // The handle is a child of the bat, so it follows the swing and the left hand's target moves
      // with it.
      sv::GameObject& handle = *sv::GameObject::Create("Handle", bat.transform());
      handle.transform()->SetLocalPosition({0, 0.09f, 0});
      return handle.transform();
    }
  }
  return nullptr;
}

// Anyone with a bat gets a helmet; all others get a cap, including those with empty hands.
void Wear(sv::Figure& figure, Holds holds) {
  const bool batter = holds == Holds::Bat;
  auto paint =
      sv::FigureProps::Paint(batter ? Color{0.12f, 0.16f, 0.4f} : Color{0.75f, 0.12f, 0.1f});
  sv::GameObject& hat = batter ? sv::FigureProps::Helmet(paint) : sv::FigureProps::Cap(paint);
  figure.Attach(hat, *figure.point(sv::FigurePoint::Hat));
}

// Anchored at the top, so the text hangs down from `at`.
void Label(const Vector3& at, std::string_view text) {
  sv::GameObject& label = *sv::GameObject::Create(std::string(text) + " label");
  label.transform()->SetPosition(at);
  auto& mesh = *label.AddComponent<sv::TextMesh>();
  mesh.text = std::string(text);
  mesh.characterSize = 0.32f;
  mesh.bold = true;
  mesh.color = {0.08f, 0.1f, 0.16f};
  mesh.anchorX = sv::ScreenDraw::HAlign::Center;
  mesh.alignment = sv::ScreenDraw::HAlign::Center;
  mesh.anchorY = sv::ScreenDraw::VAlign::Top;
}

// Places the cell with the grid centred on the origin and row 0 at the top. With 5 columns and 4
// rows, index 6 is row 1, column 1, so x is (1 - 2) * 2.6 = -2.6 and y is (1.5 - 1) * 3.1 = 1.55.
// A short last row fills from the left and is not centred.
void MakeCell(int index, const Cell& cell) {
  const int columns = Columns();
  const int row = index / columns, column = index % columns;
  const Vector3 spot{(static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * kAcross,
                     (static_cast<float>(Rows() - 1) / 2 - static_cast<float>(row)) * kDown, 0};
  sv::GameObject& tile = *sv::Primitives::Create(sv::PrimitiveType::Cylinder, "Tile");
  tile.transform()->SetPosition(spot + Vector3{0, -0.03f, 0});
  tile.transform()->SetLocalScale({2.1f, 0.03f, 1.3f});
  tile.GetComponent<sv::Renderer>()->material()->color = kTile;
  // Set forward on z, towards the camera, so the label lies in front of the tile.
  Label(spot + Vector3{0, -0.12f, -0.7f}, cell.clip);

  // The last option is on for one cell only, index 6, the middle catch. It goes by position, so
  // reordering the table moves it to another clip.
  sv::Figure& figure = sv::Figure::Create(std::string(cell.clip), {1.8f, 1, index == 6});
  figure.transform()->SetPosition(spot);
  figure.transform()->SetEulerAngles({0, 180 + cell.yaw, 0});
  figure.Dress(Kit(index));
  Wear(figure, cell.holds);
  sv::Transform* handle = Hold(figure, cell.holds);
  auto& animation = *figure.gameObject()->AddComponent<sv::Animation>();
  // ClipShowcase starts the clip itself and then sets its time.
  animation.playAutomatically = false;
  sv::ClipLibrary::AddTo(animation);
  auto& showcase = *figure.gameObject()->AddComponent<ClipShowcase>();
  showcase.clip = std::string(cell.clip);
  showcase.moment = cell.moment;
  // Null for everything but a bat, which leaves the left hand to the clip.
  showcase.leftHandOn = handle;
}

}  // namespace

void FigureClipsScene::Register() {
  sv::SceneManager::Register({-1, kName, &FigureClipsScene::Build, sv::Orientation::Landscape});
}

void FigureClipsScene::Build(sv::Scene&) {
  sv::GameObject& view = *sv::GameObject::Create("Main Camera");
  view.SetTag("MainCamera");
  auto& camera = *view.AddComponent<sv::Camera>();
  camera.fieldOfView = 34;
  camera.backgroundColor = kSky;
  view.transform()->SetPosition({0, 3.2f, -22});
  view.transform()->LookAt({0, 0.2f, 0});
  auto& fit = *view.AddComponent<ViewFit>();
  // Rows are centred on y 0, but a cell reaches 2 above its spot and only 0.5 below, so the middle
  // of the picture is at 0.75. Five columns and four rows measure 13 by 11.8, or 14.3 by 12.98
  // with the margin.
  fit.center = {0, (kCellTop + kCellBottom) / 2, 0};
  // With a margin: the camera looks down a little, so the top row stands nearer the edge.
  fit.size = sv::Vector2(static_cast<float>(Columns()) * kAcross,
                         static_cast<float>(Rows() - 1) * kDown + kCellTop - kCellBottom) * 1.1f;
  // Called once the camera is aimed and the box is set.
  fit.Fit();

  sv::GameObject& sun = *sv::GameObject::Create("Directional Light");
  sun.AddComponent<sv::Light>()->intensity = 1.05f;
  sun.transform()->SetEulerAngles({35, 160, 0});

  for (int i = 0; i < static_cast<int>(kCells.size()); ++i) MakeCell(i, kCells[i]);
}

}  // namespace devscenes
