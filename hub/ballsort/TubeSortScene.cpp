/*
 * Lays out one level of the tube sort and wires its parts together. Build sets up the camera and
 * the chain's canvas, creates the game component, then has BuildTube make a tube for each string
 * of the layout and adds it to `allobj`. The canvas texts come last. Levels hands out one shared
 * set of layouts, which Build reads and SortingBallVertical::next advances.
 */
#include "hub/ballsort/TubeSortScene.h"

#include "hub/ChainCanvas.h"
#include "hub/CoinCounter.h"
#include "hub/ballsort/BallKind.h"
#include "hub/ballsort/SortStage.h"
#include "hub/ballsort/SortingBallVertical.h"
#include "hub/ballsort/TubeCollider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Text.h"

namespace hub {
namespace {

// Tube geometry in world units: balls sit `kPitch` apart from `kBottom` up, the lift point
// hovers over the tube's mouth, and the tap area covers the tube and the lift point.
constexpr float kSpacing = 1.35f;
constexpr float kBallDiameter = 0.72f;
constexpr float kStreakSeconds = 0.4f;
constexpr float kPitch = 0.8f;
constexpr float kBottom = -1.2f;
// 1.15 above the centre of the top ball, so a lifted ball clears a full tube.
constexpr float kLiftHeight = 2.35f;
const sv::Vector3 kTapCenter{0, 0.35f, 0};
// Reaches from y -1.95 to 2.65. The width of 1.2 stays under kSpacing, which keeps 0.15 between
// the tap areas of neighbouring tubes.
const sv::Vector3 kTapSize{1.2f, 4.6f, 1.2f};
// The camera stands at z -8.5 and looks at z 0, so -z points towards it.
const sv::Vector3 kTowardCamera{0, 0, -1};

const sv::Color kSky{0.16f, 0.13f, 0.3f};
const sv::Color kGlass{0.7f, 0.85f, 1.0f, 0.12f};
const sv::Color kWood{0.55f, 0.36f, 0.2f};

constexpr const char* kHint =
    "Tap a tube to lift its top ball, then tap a tube to drop it. Fill three tubes with one "
    "kind each and leave one tube empty.";

// An empty object that only marks a spot. It is placed in the tube's space, and the ball moves
// read its world position.
sv::GameObject& Point(const std::string& name, sv::Transform& tube, float y) {
  sv::GameObject& point = *sv::GameObject::Create(name, &tube);
  point.transform()->SetLocalPosition({0, y, 0});
  return point;
}

// Each level needs more moves than the one before, from 1 up to 17 (the most any start of
// three kinds of four in four tubes needs). "BallSortLevel" moves on with each hand-off.
std::vector<Layouts::Layout> TubeLevels() {
  // In the first level, moving the lone R onto RRR leaves three full tubes and an empty one. A
  // level for this win test needs four balls of each of three kinds: twelve balls fill exactly
  // three tubes and leave the fourth empty.
  return {
      {"RRR", "BBBB", "YYYY", "R"},  // 1 move
      {"RRRR", "YYY", "BBBY", "B"},  // 2
      {"GGG", "PG", "OOO", "PPPO"},  // 3
      {"RRRY", "Y", "BBBY", "YRB"},  // 5
      {"GO", "GPGP", "OO", "PPOG"},  // 7
      {"YRYB", "R", "YBRY", "BBR"},  // 9
      {"PGPG", "GPO", "O", "GOOP"},  // 11
      {"BYB", "RY", "BRRB", "RYY"},  // 13
      {"ROB", "RBRB", "OBOR", "O"},  // 15
      {"BYR", "BRY", "BYR", "BRY"},  // 17
  };
}

// A ball's moves take a hundredth of a second; the fading streak it leaves shows the player
// where it went, from tube to tube and down.
void Streak(sv::GameObject& ball, const sv::Color& color) {
  // Narrows from 0.504 to 0.144 wide. Both ends keep the ball's colour and only the alpha drops to
  // 0, so the streak fades without changing hue.
  auto& trail = *ball.AddComponent<sv::TrailRenderer>();
  trail.time = kStreakSeconds;
  trail.startWidth = kBallDiameter * 0.7f;
  trail.endWidth = kBallDiameter * 0.2f;
  trail.startColor = {color.r, color.g, color.b, 0.8f};
  trail.endColor = {color.r, color.g, color.b, 0};
  trail.minVertexDistance = 0.05f;
}

}  // namespace

const Layouts& TubeSortScene::Levels() {
  // Built on the first call and kept, so all callers work on the same object.
  static const Layouts levels("BallSortLevel", TubeLevels());
  return levels;
}

void TubeSortScene::Build(sv::Scene&) {
  SortStage::Make({0, 0.3f, -8.5f}, {0, 0.3f, 0}, kSky);
  // Added before the game is wired, because the game borrows the chain's `particlework` for its
  // celebration.
  MainCanvasScript& chain = ChainCanvas::Add(kGame);

  sv::GameObject& root = *sv::GameObject::Create("SortingBallVertical");
  auto& game = *root.AddComponent<SortingBallVertical>();
  game.currentScene = kBuildIndex - 1;
  game.particlework = chain.particlework;

  sv::GameObject& stars = *sv::GameObject::Create("stars");
  stars.transform()->SetPosition({0, 2.6f, -1});
  auto& burst = *stars.AddComponent<sv::ParticleSystem>();
  // The burst waits for the winning drop, when TubeCollider calls Play.
  burst.playOnAwake = false;
  burst.burstCount = 60;
  burst.startColor = {1, 0.9f, 0.4f};
  game.stars = &burst;

  const Layouts::Layout& layout = Levels().Shown();
  sv::Transform& tubes = *sv::GameObject::Create("Tubes")->transform();
  // Balls hang from a rack of their own and not from a tube, so passing from tube to tube changes
  // lists and positions but no parent.
  sv::Transform& balls = *sv::GameObject::Create("Balls")->transform();
  // Centres the row on x 0: four tubes start at -1.35 * 3 / 2 = -2.025 and stand at -2.025,
  // -0.675, 0.675 and 2.025.
  const float left = -kSpacing * static_cast<float>(layout.size() - 1) / 2;
  for (size_t i = 0; i < layout.size(); ++i) {
    const float x = left + kSpacing * static_cast<float>(i);
    game.allobj.emplace_back(&BuildTube(static_cast<int>(i) + 1, layout[i], x, tubes, balls));
  }

  sv::Transform& canvas = SortStage::Canvas();
  game.coinsText = &CoinCounter::Badge(canvas, {1, 1}, {-16, -104});
  game.TutorialText = &SortStage::Hint(canvas, kHint);
}

sv::GameObject& TubeSortScene::BuildTube(int index, const std::string& balls, float x,
                                         sv::Transform& tubes, sv::Transform& rack) {
  sv::GameObject& object = *sv::GameObject::Create("Tube" + std::to_string(index), &tubes);
  sv::Transform& at = *object.transform();
  at.SetPosition({x, 0, 0});
  // Sits on the same object as the TubeCollider, where the pause after a tap looks for it.
  auto& box = *object.AddComponent<sv::BoxCollider>();
  box.SetCenter(kTapCenter);
  box.SetSize(kTapSize);

  // The centre of the highest ball, 1.2. Base and glass are measured from it and kBottom, so they
  // follow changes of pitch or capacity.
  const float top = kBottom + kPitch * (TubeCollider::kCapacity - 1);
  SortStage::Shape(sv::PrimitiveType::Cube, "Base", at, {0, kBottom - 0.52f, 0},
                   {1.1f, 0.14f, 1.1f}, kWood);
  SortStage::Shape(sv::PrimitiveType::Cylinder, "Glass", at, {0, (kBottom + top) / 2 + 0.05f, 0},
                   {0.92f, (top - kBottom) / 2 + 0.55f, 0.92f}, kGlass)
      .GetComponent<sv::MeshRenderer>()
      ->material()
      ->SetShader("Transparent");

  auto& tube = *object.AddComponent<TubeCollider>();
  tube.Selecteposition = &Point("Selecteposition", at, kLiftHeight);
  // The resting places must exist before the balls are made, as the next loop reads their
  // positions.
  for (size_t n = 1; n <= TubeCollider::kCapacity; ++n) {
    tube.placeHolder(n) = &Point("placeHolder" + std::to_string(n), at, kBottom + kPitch * (n - 1));
  }
  // An empty string leaves the tube empty, and letters past the fourth are ignored.
  for (size_t n = 1; n <= balls.size() && n <= TubeCollider::kCapacity; ++n) {
    const BallKind& kind = BallKind::Of(balls[n - 1]);
    sv::GameObject& ball = kind.Make(kBallDiameter, &rack, kTowardCamera);
    // Set in world space, since the ball's parent is the rack and not the tube.
    ball.transform()->SetPosition(tube.placeHolder(n)->transform()->position());
    Streak(ball, kind.color);
    tube.Thistubeobj.emplace_back(&ball);
  }
  return object;
}

}  // namespace hub
