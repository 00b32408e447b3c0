/*
 * Builds the archery range's target layouts out of primitive shapes, figures and movement
 * components, entirely in code. Build creates one parent object per index, Layout fills it by
 * calling the helpers for boards, people, apples and scenery, and the finished object is switched
 * off and added to the level manager's list. Everything hangs below its layout's transform, so
 * positions are local to it and one SetActive call shows or hides the whole set. Boards and people
 * are turned towards negative x, and larger x lies farther down the range.
 */
#include "sports/archery/ArcheryLayouts.h"

#include <memory>
#include <string>

#include "hub/LevelManager.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/figure/ClipLibrary.h"
#include "platform/figure/Figure.h"
#include "platform/figure/FigureKit.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Renderer.h"
#include "sports/archery/MoverRotator.h"
#include "sports/archery/MoverWithWater.h"
#include "sports/archery/TrainMovement.h"
#include "sports/archery/TrignometricMovement.h"
#include "sports/archery/TrignometricRotation.h"
#include "sports/archery/WaterBallScript.h"
#include "sports/archery/WaterBlowerByAnim.h"
#include "sports/archery/WaterMove.h"
#include "sports/archery/WaterUpScript.h"
#include "sports/archery/arrowScript.h"
#include "sports/archery/targetHit.h"

namespace archery {
namespace {

using hub::CasualStage;
using sv::Color;
using sv::PrimitiveType;
using sv::Vector3;

const Color kWood{0.55f, 0.38f, 0.2f};
const Color kStraw{0.92f, 0.82f, 0.45f};
const Color kRed{0.85f, 0.12f, 0.1f};
const Vector3 kFacingBow{0, 0, 90};  // a cylinder's axis along x
// Shared by the figure, its collider and the apple's position, so that all three stay matched when
// it changes.
constexpr float kPersonHeight = 1.75f;

// A round straw board with a red centre on two legs, facing the bow.
void Board(sv::Transform& layout, const Vector3& at) {
  sv::GameObject& board =
      CasualStage::Shape(PrimitiveType::Cylinder, "Board", &layout, at, {1.1f, 0.12f, 1.1f},
                         kStraw, kFacingBow);
  board.SetTag("Target");
  // The size is in the cylinder's own units, which is 1 across and 2 tall. Scaled by 0.12 along
  // its axis, the box becomes 0.24 thick, as the board is.
  board.AddComponent<sv::BoxCollider>()->SetSize({1, 2, 1});
  board.AddComponent<targetHit>();
  // The quarter turn about z points the board's local +y to negative x, so the centre goes on that
  // face. At 1.05 it stands just proud of the face at 1, and it shares the board's flattened
  // scale.
  CasualStage::Shape(PrimitiveType::Cylinder, "Bull", board.transform(), {0, 1.05f, 0},
                     {0.35f, 0.05f, 0.35f}, kRed);
  // The legs are children of the layout because the board's turn and scale would distort them.
  // Each is as tall as the board's centre is high: for a height of 1.5 it is centred at 0.75 and
  // runs from 0 to 1.5.
  for (float side : {-0.35f, 0.35f}) {
    CasualStage::Shape(PrimitiveType::Cube, "Leg", &layout, {at.x + 0.1f, at.y / 2, at.z + side},
                       {0.06f, at.y, 0.06f}, kWood);
  }
}

// A board that swings across the range to `to` and back.
void SwingingBoard(sv::Transform& layout, const Vector3& at, const Vector3& to, float speed) {
  auto& holder = *sv::GameObject::Create("SwingingBoard", &layout);
  holder.transform()->SetLocalPosition({0, 0, 0});
  Board(*holder.transform(), at);
  auto& end = *sv::GameObject::Create("SwingEnd", &layout);
  // The holder starts at the origin, so its end point is the difference between the two positions.
  // From z 1.6 to z -0.2 that is (0, 0, -1.8). The end marker is a sibling of the holder; as its
  // child it would move away with it.
  end.transform()->SetLocalPosition(to - at);
  auto& mover = *holder.AddComponent<MoverRotator>();
  mover.isMovable = true;
  mover.moveSpeed = speed;
  mover.endPos = end.transform();
}

// A bright balloon bobbing over the range: scenery the arrows fly past.
void Balloon(sv::Transform& layout, const Vector3& at, const Color& color) {
  sv::GameObject& balloon =
      CasualStage::Shape(PrimitiveType::Sphere, "Balloon", &layout, at, {0.5f, 0.6f, 0.5f}, color);
  auto& bob = *balloon.AddComponent<TrignometricMovement>();
  // Only the y and z limits are set above zero, so the balloon is given no sway towards or away
  // from the bow.
  bob.MovementLimit = {0, 0.3f, 0.15f};
  bob.MovementFrequncy = {0, 1.6f, 0.9f};
}

// A train of three cars that runs along the far end of the range, over and over.
void Train(sv::Transform& layout, float x) {
  auto& train = *sv::GameObject::Create("Train", &layout);
  train.transform()->SetLocalPosition({x, 0, -16});
  const Color cars[3] = {{0.75f, 0.15f, 0.12f}, {0.2f, 0.35f, 0.7f}, {0.2f, 0.55f, 0.3f}};
  for (int car = 0; car < 3; ++car) {
    // Cars 2.4 long at a spacing of 2.6 leave gaps of 0.2; they trail behind the train's origin at
    // z 0, -2.6 and -5.2.
    CasualStage::Shape(PrimitiveType::Cube, "Car", train.transform(), {0, 0.9f, car * -2.6f},
                       {1.6f, 1.4f, 2.4f}, cars[car]);
  }
  CasualStage::Shape(PrimitiveType::Cube, "Rails", &layout, {x, 0.05f, 0}, {1.4f, 0.1f, 40},
                     {0.35f, 0.3f, 0.28f});
  auto& end = *sv::GameObject::Create("TrackEnd", &layout);
  // The marker belongs to the layout, so it stays put while the train runs the 40 units from z -16
  // to 24.
  end.transform()->SetLocalPosition({x, 0, 24});
  auto& movement = *train.AddComponent<TrainMovement>();
  movement.target = end.transform();
  movement.speed = 6;
  movement.waitTime = 1;
}

// A person standing at `at`, idling; an arrow into them makes them fall.
sv::GameObject& Person(sv::Transform& layout, const Vector3& at, int look) {
  const Color shirts[3] = {{0.2f, 0.35f, 0.75f}, {0.3f, 0.6f, 0.3f}, {0.75f, 0.45f, 0.15f}};
  sv::Figure& figure = sv::Figure::Create("Person", {kPersonHeight, 1, look == 1});
  figure.transform()->SetParent(&layout, false);
  figure.transform()->SetLocalPosition(at);
  // Turns the figure's +z axis to negative x, the way the boards face.
  figure.transform()->SetLocalEulerAngles({0, -90, 0});
  figure.Dress(sv::FigureKit::Colors({0.86f, 0.68f, 0.55f}, {0.2f, 0.13f, 0.08f}, shirts[look % 3],
                                     {0.2f, 0.2f, 0.25f}, Color::white(), {0.1f, 0.1f, 0.1f}));
  sv::GameObject& person = *figure.gameObject();
  person.SetLayer(arrowScript::kPeopleLayer);
  // Boards and apples carry the "Target" tag and a targetHit component; a person gets neither.
  person.SetTag("Ground");
  auto& body = *person.AddComponent<sv::CapsuleCollider>();
  body.SetRadius(0.25f);
  body.SetHeight(kPersonHeight);
  // The figure's origin is at its feet, so the capsule is centred at half its height, 0.875, and
  // reaches from 0 to 1.75.
  body.SetCenter({0, kPersonHeight / 2, 0});
  auto& clips = *person.AddComponent<sv::Animation>();
  sv::ClipLibrary::AddTo(clips);
  // The default clip is chosen by name, so it has to be one that the clip library has added above.
  clips.defaultClip = std::string(sv::ClipLibrary::kIdle);
  clips.playAutomatically = true;
  return person;
}

// An apple on the head of the person at `at`: a target that only vanishes when hit.
void Apple(sv::Transform& layout, const Vector3& at) {
  sv::GameObject& apple = CasualStage::Shape(
      PrimitiveType::Sphere, "Apple", &layout, at + Vector3{0, kPersonHeight + 0.1f, 0},
      {0.2f, 0.2f, 0.2f}, kRed);
  apple.SetTag("Target");
  apple.SetLayer(arrowScript::kPeopleLayer);
  apple.AddComponent<sv::SphereCollider>();
  apple.AddComponent<targetHit>();
  CasualStage::Shape(PrimitiveType::Cube, "Stem", apple.transform(), {0, 0.55f, 0},
                     {0.08f, 0.3f, 0.08f}, {0.3f, 0.2f, 0.1f});
}

// The bamboo lever over the basin and the ball that hangs from it.
void Lever(sv::Transform& layout, const Vector3& basin) {
  auto& bamboo = *sv::GameObject::Create("Bamboo", &layout);
  bamboo.transform()->SetLocalPosition(basin + Vector3{0, 2.4f, 0});
  // The bamboo object's origin is the pivot. Turned along z, the pole reaches from -0.3 to 1.5,
  // which puts the stone at 1.3 near the end of the long arm.
  CasualStage::Shape(PrimitiveType::Cylinder, "Pole", bamboo.transform(), {0, 0, 0.6f},
                     {0.12f, 0.9f, 0.12f}, {0.55f, 0.7f, 0.3f}, {90, 0, 0});
  CasualStage::Shape(PrimitiveType::Sphere, "Stone", bamboo.transform(), {0, -0.1f, 1.3f},
                     {0.3f, 0.3f, 0.3f}, {0.4f, 0.4f, 0.4f});
  // The clip takes its name from WaterBallScript's constant, and that script is handed this
  // Animation below; keep the two together when renaming.
  auto tip = std::make_shared<sv::AnimationClip>(WaterBallScript::kDown);
  tip->SetRotationKeys("", {{0, {0, 0, 0}}, {0.6f, {-35, 0, 0}}});
  // The event shares its time with the last key, so it fires when the tilt is complete. Change
  // both times together.
  tip->AddEvent(0.6f, "OnStoneFall");
  auto& clips = *bamboo.AddComponent<sv::Animation>();
  clips.AddClip(tip);
  // The lever must stay still until something plays the clip.
  clips.playAutomatically = false;
  bamboo.AddComponent<WaterBlowerByAnim>();
  // A child of the layout and not of the bamboo, so the lever's turn does not carry the ball
  // round.
  sv::GameObject& ball = CasualStage::Shape(PrimitiveType::Sphere, "Ball", &layout, basin + Vector3{0, 1.9f, -0.7f},
                                            {0.45f, 0.45f, 0.45f}, {0.95f, 0.85f, 0.2f});
  ball.AddComponent<sv::SphereCollider>();
  ball.AddComponent<WaterBallScript>()->Bamboo = &clips;
}

// A basin of water beside the range with a bamboo lever over it: an arrow into the ball that
// hangs from the lever tips it, its stone falls in and the water rises, lifting the boat that
// rocks on it. Scenery: nothing here counts for the level.
void WaterBasin(sv::Transform& layout, const Vector3& at) {
  const Color stone{0.55f, 0.55f, 0.52f};
  CasualStage::Shape(PrimitiveType::Cube, "BasinBack", &layout, at + Vector3{0.9f, 0.6f, 0}, {0.2f, 1.2f, 2}, stone);
  // The front wall ends near 0.25 while the water's surface is at 0.35, so the water shows above
  // it from the bow's side; the other walls reach 1.2.
  CasualStage::Shape(PrimitiveType::Cube, "BasinFront", &layout, at + Vector3{-0.9f, 0.12f, 0}, {0.2f, 0.25f, 2}, stone);
  for (float side : {-0.9f, 0.9f}) {
    CasualStage::Shape(PrimitiveType::Cube, "BasinSide", &layout, at + Vector3{0, 0.6f, side}, {2, 1.2f, 0.2f}, stone);
  }
  sv::GameObject& water = CasualStage::Shape(PrimitiveType::Cube, "Water", &layout, at + Vector3{0, 0.2f, 0},
                                             {1.6f, 0.3f, 1.6f}, {0.2f, 0.5f, 0.85f});
  water.AddComponent<WaterUpScript>();
  // The script gets the material of this very renderer, so the water shape has to exist first.
  water.AddComponent<WaterMove>()->WaterMat = water.GetComponent<sv::Renderer>()->material();
  // The boat's underside, at 0.345, sits almost level with the water's surface at 0.35.
  sv::GameObject& boat = CasualStage::Shape(PrimitiveType::Cube, "Boat", &layout, at + Vector3{0, 0.42f, -0.4f},
                                            {0.5f, 0.15f, 0.25f}, {0.8f, 0.3f, 0.15f});
  auto& drift = *boat.AddComponent<MoverWithWater>();
  auto& driftEnd = *sv::GameObject::Create("BoatEnd", &layout);
  // The same height as the boat's start, so the drift runs only along z, from -0.4 to 0.4.
  driftEnd.transform()->SetLocalPosition(at + Vector3{0, 0.42f, 0.4f});
  drift.isMovable = true;
  drift.moveSpeed = 0.6f;
  drift.endPos = driftEnd.transform();
  boat.AddComponent<TrignometricRotation>()->RotationLimit = {6, 0, 4};
  boat.GetComponent<TrignometricRotation>()->RotationFrequency = {1.3f, 0, 1.7f};
  Lever(layout, at);
}

// Indices 0 to 3 have layouts of their own, and any other index gets the last one. To add a
// layout, give it a case before the default and make sure that Build's count reaches it.
void Layout(sv::Transform& layout, int index) {
  switch (index) {
    case 0:
      Board(layout, {12, 1.5f, 0});
      break;
    case 1:
      Board(layout, {12, 1.5f, -1.8f});
      SwingingBoard(layout, {14, 2.0f, 1.6f}, {14, 2.0f, -0.2f}, 0.8f);
      Balloon(layout, {16, 4.2f, -3}, {1, 0.3f, 0.4f});
      Train(layout, 24);
      break;
    case 2:
      Board(layout, {12, 1.5f, 1.0f});
      Person(layout, {12, 0, -0.8f}, 0);
      Balloon(layout, {15, 4.5f, 2.5f}, {0.3f, 0.7f, 1});
      Train(layout, 24);
      break;
    case 3:
      // No board here: the apple is the only object tagged as a target.
      Person(layout, {12, 0, 0}, 1);
      Apple(layout, {12, 0, 0});
      WaterBasin(layout, {14, 0, 1.7f});
      break;
    default:
      // Two boards and the apple make three tagged targets, with the person standing between the
      // boards.
      Board(layout, {12, 1.5f, -2.2f});
      Board(layout, {13, 1.8f, 2.2f});
      Person(layout, {12, 0, 0}, 2);
      Apple(layout, {12, 0, 0});
      break;
  }
}

}  // namespace

// The list order follows the index, while the object names count from 1, so index 0 is "Layout1".
// Layouts are appended without clearing the list, so a second call on the same manager would add a
// second set.
void ArcheryLayouts::Build(hub::LevelManager& manager) {
  for (int index = 0; index < kCount; ++index) {
    sv::GameObject& layout =
        *sv::GameObject::Create("Layout" + std::to_string(index + 1), manager.transform());
    Layout(*layout.transform(), index);
    layout.SetActive(false);
    manager.levels.push_back(&layout);
  }
}

}  // namespace archery
