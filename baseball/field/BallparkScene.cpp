/*
 * Sets up a scene in which the scripted plays can run: camera, light, ballpark, nine fielders, a
 * batter, a runner and a ball. Dressed makes the figure and clips that they share, and Figure and
 * MakeBatter add the player component and gear on top. Build hands the results to one
 * BallparkPlays component, which moves them from then on, and publishes the ball and batter
 * through PlayBoard's shared fields.
 */
#include "baseball/field/BallparkScene.h"

#include <cmath>

#include "baseball/field/AnimationName.h"
#include "baseball/field/Ball.h"
#include "baseball/field/Ballpark.h"
#include "baseball/field/BallparkPlays.h"
#include "baseball/field/Bat.h"
#include "baseball/field/Batter.h"
#include "baseball/field/FieldClips.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/field/MatchFieldBuilder.h"
#include "baseball/field/PlayBoard.h"
#include "baseball/field/Player.h"
#include "baseball/field/PlayerModelInfo.h"
#include "baseball/field/Runner.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/figure/Figure.h"
#include "platform/figure/FigureProps.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"

namespace baseball {

namespace {

using sv::Color;
using sv::Vector3;

// Degrees from +z toward +x, with height ignored: from the origin, (1, 0, 0) gives 90 and (1, 0,
// 1) gives 45.
float YawToward(const Vector3& from, const Vector3& to) {
  return std::atan2(to.x - from.x, to.z - from.z) * sv::Mathf::Rad2Deg;
}

constexpr Color kHomeShirt{0.92f, 0.92f, 0.9f};
constexpr Color kAwayShirt{0.12f, 0.2f, 0.55f};

sv::Figure& Dressed(const char* name, const Vector3& at, float yaw, const Color& shirt) {
  sv::Figure& figure = sv::Figure::Create(name, {1.85f, 1});
  figure.transform()->SetPosition(at);
  figure.transform()->SetEulerAngles({0, yaw, 0});
  figure.Dress(sv::FigureKit::Colors({0.85f, 0.66f, 0.52f}, {0.2f, 0.13f, 0.08f}, shirt,
                                     {0.93f, 0.93f, 0.9f}, {0.1f, 0.12f, 0.3f}, {0.1f, 0.1f, 0.1f}));
  auto& clips = *figure.gameObject()->AddComponent<sv::Animation>();
  // The plays choose each clip, so none should start by itself.
  clips.playAutomatically = false;
  FieldClips::AddTo(clips);
  return figure;
}

Batter& MakeBatter(BallparkPlays& plays) {
  const Vector3 spot = FieldingManager::BatterRightHandedPosition;
  // Side on to the plate, facing it, the pitcher over his left shoulder.
  sv::Figure& figure = Dressed("Batter", spot, YawToward(spot, {0, 0, 0}), kAwayShirt);
  figure.Attach(sv::FigureProps::Helmet(sv::FigureProps::Paint({0.12f, 0.16f, 0.4f})),
                *figure.point(sv::FigurePoint::Hat));
  auto& batter = *figure.gameObject()->AddComponent<Batter>();
  sv::Transform& grip = *figure.point(sv::FigurePoint::GripR);
  // Every entry gets its own Bat component, but all of them sit on the right-hand grip and turn
  // that same transform.
  for (auto& side : batter.batters) {
    side.bat = grip.gameObject()->AddComponent<Bat>();
    side.batPivot = &grip;
  }
  sv::GameObject& bat = sv::FigureProps::Bat(sv::FigureProps::Paint({0.78f, 0.6f, 0.36f}));
  // The bat model is an object of its own with its own body, as it does not stay in the hand for
  // good: BallparkPlays::Update checks whether it still has a parent.
  bat.AddComponent<sv::Rigidbody>();
  batter.batModel = &bat;
  batter.batInHandPosition = {};
  // Half a turn about x flips the model end for end in the grip.
  batter.batInHandEuler = {180, 0, 0};
  batter.body = figure.transform();
  batter.BallCarryingPoint = &PlayerModelInfo::AddBallCarryingPoint(figure);
  // The bats, model, body and carrying point are all set before these two calls, so neither works
  // on a half-built batter.
  batter.SetHandedness(EHandedness::Right);
  batter.InitPosition(0);
  sv::GameObject& handle = *sv::GameObject::Create("Handle", bat.transform());
  // The handle is a child of the bat, 0.09 along its local y, so the left hand's target follows
  // every move of the bat.
  handle.transform()->SetLocalPosition({0, 0.09f, 0});
  plays.batHandle = handle.transform();
  return batter;
}

// Makes any player type that has BallCarryingPoint, iFieldingIndex and InitPosition; here Player
// and Runner. The figure is turned toward home plate at the origin. This function's name hides the
// platform's type of the same name, so that type needs its sv:: prefix here.
template <class T>
T& Figure(const char* name, const Vector3& at, const Color& shirt, int index) {
  sv::Figure& figure = Dressed(name, at, YawToward(at, {0, 0, 0}), shirt);
  // The cap is the shirt's colour at half strength: 0.92 becomes 0.46.
  figure.Attach(sv::FigureProps::Cap(sv::FigureProps::Paint(shirt * Color(0.5f, 0.5f, 0.5f))), *figure.point(sv::FigurePoint::Hat));
  T& player = *figure.gameObject()->template AddComponent<T>();
  player.BallCarryingPoint = &PlayerModelInfo::AddBallCarryingPoint(figure);
  player.iFieldingIndex = index;
  player.InitPosition(at);
  return player;
}

void MakeFielders(BallparkPlays& plays) {
  // The order must match the fielding positions, because the same index picks the name, the
  // starting spot and the slot in plays.fielders. A larger kPositionCount would need more names.
  static constexpr const char* kNames[] = {"Pitcher",   "Catcher",   "First Base",
                                           "Second Base", "Third Base", "Shortstop",
                                           "Left Field",  "Center Field", "Right Field"};
  const auto& spots = FieldingManager::TeamDefensePositions[0];
  for (int i = 0; i < FieldingManager::kPositionCount; ++i) {
    // Index 1 is the catcher, who has a spot of his own outside the team table. SetUpPitch makes
    // the same exception, and the two must agree.
    const Vector3 at = i == 1 ? FieldingManager::CatcherPosition : spots[i];
    Player& fielder = Figure<Player>(kNames[i], at, kHomeShirt, i);
    sv::Figure& body = *fielder.gameObject()->GetComponent<sv::Figure>();
    body.Attach(sv::FigureProps::Glove(sv::FigureProps::Paint({0.45f, 0.27f, 0.12f})),
                *body.point(sv::FigurePoint::GripL));
    plays.fielders[i] = &fielder;
  }
}

}  // namespace

void BallparkScene::Register() {
  sv::SceneManager::Register({-1, kName, &BallparkScene::Build, sv::Orientation::Landscape});
}

// Building runs in dependency order: the park first, then the plays component, then the figures
// and ball it refers to.
void BallparkScene::Build(sv::Scene&) {
  sv::GameObject& view = *sv::GameObject::Create("Main Camera");
  view.SetTag("MainCamera");
  auto& camera = *view.AddComponent<sv::Camera>();
  camera.fieldOfView = 42;
  camera.backgroundColor = {0.58f, 0.74f, 0.9f};
  // The same eye and target as BallparkPlays::kBattingView, written out again, so a change to one
  // needs the other. It holds until the first play moves the camera.
  view.transform()->SetPosition({-6.2f, 3.0f, -6.2f});
  view.transform()->LookAt({14, 0.6f, 14});

  sv::GameObject& sun = *sv::GameObject::Create("Directional Light");
  sun.AddComponent<sv::Light>()->intensity = 1.05f;
  sun.transform()->SetEulerAngles({50, 20, 0});

  // This names the collision layers, so it comes before the ball that goes by them is made.
  Ballpark::Build();
  // The component exists before its references are filled. Its coroutine uses them from the first
  // step, so Start must not run until Build is done.
  auto& plays = *sv::GameObject::Create("Plays")->AddComponent<BallparkPlays>();
  plays.camera = view.transform();
  MakeFielders(plays);
  plays.batter = &MakeBatter(plays);
  plays.runner = &Figure<Runner>("Runner", FieldingManager::LeadingPositions[1], kAwayShirt, 0);
  plays.ball = &MatchFieldBuilder::MakeBall();
  // Code that reads the ball or batter through PlayBoard gets this scene's pair.
  PlayBoard::ball = plays.ball;
  PlayBoard::batter = plays.batter;
}

}  // namespace baseball
