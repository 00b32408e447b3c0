/*
 * Builds the fingertip ball's scene in code and wires its scripts together. BasketballScript turns
 * swipes into spin and raises the gauge, Rotate reads that same gauge for the win, and MissedSwipe
 * watches the ball for swipes begun beside it. The ball hangs under a pivot whose tweens are
 * started and paused by id, and a finished lean calls back into the ball by method name. Build
 * makes the level object first, because the hand, ball and canvas steps each fill in its
 * references.
 */
#include "hub/fingerspin/FingerSpinScene.h"

#include <array>

#include "hub/CanvasKit.h"
#include "hub/ChainCanvas.h"
#include "hub/CoinCounter.h"
#include "hub/HandOffs.h"
#include "hub/ballpump/BallLooks.h"
#include "hub/ballpump/CasualStage.h"
#include "hub/fingerspin/BasketballScript.h"
#include "hub/fingerspin/MissedSwipe.h"
#include "hub/fingerspin/Rotate.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hub {
namespace {

using sv::Color;
using sv::PrimitiveType;
using sv::Vector3;

// The order matters: MakeBall fills Rotate::Balls in this sequence, and Rotate::Start uses the
// saved layout number as an index into it.
constexpr std::array<BallKind, 5> kBalls{BallKind::Basketball, BallKind::Football,
                                         BallKind::Volleyball, BallKind::BeachBall,
                                         BallKind::TennisBall};
// The ball rests at the world's origin, a little above the fingertip so that it spins free.
constexpr float kTipBelowCentre = 0.56f;
// Must stay above Rotate::kWinAbove (99), or the gauge could never win. From 0, ten full rises of
// 10 reach 100; the next good swipe sees 100 and wins, and its own rise ends exactly at 110.
constexpr float kGaugeTop = 110;
// The tilt: how far the ball leans over the tip before it falls, and how long that takes.
constexpr float kTiltDegrees = 38;
// With the 1 s of BasketballScript::kTiltAfter before it, this leaves about 3.2 s from one good
// swipe to the loss of the ball. InQuad starts slowly: after half the time, 1.1 s, the lean is a
// quarter of 38, or 9.5 degrees.
constexpr float kTiltSeconds = 2.2f;
constexpr float kStraightenSeconds = 0.3f;

const Color kSky{0.98f, 0.86f, 0.62f};
const Color kFloor{0.74f, 0.52f, 0.3f};
// Dark brown: reads on the beige room.
const Color kInk{0.25f, 0.13f, 0.05f};
const Color kSkin{0.96f, 0.76f, 0.62f};
const Color kSleeve{0.2f, 0.36f, 0.7f};

// The wrist turns 14 degrees one way, 28 back and 14 home in 0.3, 0.6 and 0.3 s, so its average
// speed stays near 47 degrees a second. The last key equals the first, so a repeat joins without a
// jump. "Wrist" must match the name of the child made in MakeHand.
std::shared_ptr<sv::AnimationClip> Twirl() {
  auto clip = std::make_shared<sv::AnimationClip>("Twirl");
  clip->SetRotationKeys(
      "Wrist", {{0, {0, 0, 0}}, {0.3f, {0, 14, 0}}, {0.9f, {0, -14, 0}}, {1.2f, {0, 0, 0}}});
  return clip;
}

// The raised hand. The finger stands on the twirl's axis, so its tip stays under the ball.
void MakeHand(Rotate& level) {
  sv::GameObject& hand = *sv::GameObject::Create("Hand");
  sv::Transform* wrist = sv::GameObject::Create("Wrist", hand.transform())->transform();
  // The centre is at y = -1.06, half a unit under the pivot's height of -0.56; with a capsule two
  // units tall, the y scale of 0.5 puts the fingertip right at the pivot.
  sv::GameObject& finger =
      CasualStage::Shape(PrimitiveType::Capsule, "Finger", wrist, {0, -kTipBelowCentre - 0.5f, 0},
                         {0.2f, 0.5f, 0.2f}, kSkin);
  // Kept by the level so that DropBall can turn it into a trigger and let the ball through.
  level.FingerCollider = finger.AddComponent<sv::CapsuleCollider>();
  CasualStage::Shape(PrimitiveType::Sphere, "Palm", wrist, {0.08f, -1.85f, 0},
                     {0.62f, 0.72f, 0.36f}, kSkin);
  for (int i = 0; i < 3; ++i) {
    CasualStage::Shape(PrimitiveType::Sphere, "Knuckle", wrist, {0.12f + 0.15f * i, -1.5f, -0.12f},
                       {0.2f, 0.22f, 0.22f}, kSkin);
  }
  CasualStage::Shape(PrimitiveType::Capsule, "Thumb", wrist, {-0.26f, -1.62f, -0.06f},
                     {0.17f, 0.3f, 0.17f}, kSkin, {0, 0, -35});
  CasualStage::Shape(PrimitiveType::Cylinder, "Arm", wrist, {0.08f, -2.8f, 0}, {0.42f, 0.7f, 0.36f},
                     kSkin);
  CasualStage::Shape(PrimitiveType::Cylinder, "Sleeve", wrist, {0.08f, -3.4f, 0},
                     {0.55f, 0.4f, 0.48f}, kSleeve);
  // Rotate::Slidevalueset enables this animator at each good swipe.
  level.FingerAnim = &CasualStage::Looping(hand, Twirl(), false);
}

// Adds one z rotation tween to the pivot. All three share that object, so the id is what tells
// them apart when the ball pauses or restarts one. With autoPlay off, nothing leans until the
// first good swipe has been made.
sv::TweenAnimation& Tilt(sv::GameObject& pivot, const char* id, float degrees, float seconds,
                         sv::Ease ease) {
  auto& tilt = *pivot.AddComponent<sv::TweenAnimation>();
  tilt.type = sv::TweenAnimation::Type::LocalRotate;
  tilt.id = id;
  tilt.endValue = {0, 0, degrees};
  tilt.duration = seconds;
  tilt.ease = ease;
  tilt.autoPlay = false;
  return tilt;
}

// The tilt pivot at the fingertip, carrying the ball: leaning it to one side tips the ball over
// the tip; when a lean runs to its end the ball is lost.
sv::GameObject& MakePivot(BasketballScript& ball) {
  sv::GameObject& pivot = *sv::GameObject::Create("Parent");
  // Leaning turns about this point, not the ball's centre. At 38 degrees a centre 0.56 above it
  // moves about 0.34 sideways and 0.12 down.
  pivot.transform()->SetPosition({0, -kTipBelowCentre, 0});
  // A negative angle about z leans to the right as the camera sees it, a positive one to the left.
  for (auto [id, degrees] : {std::pair{BasketballScript::kRightSide, -kTiltDegrees},
                             std::pair{BasketballScript::kLeftSide, kTiltDegrees}}) {
    // The name must match the entry in BasketballScript::Methods. A good swipe pauses both leans,
    // so a lean cut short does not reach this callback.
    Tilt(pivot, id, degrees, kTiltSeconds, sv::Ease::InQuad)
        .onComplete.Bind(ball, "DoneWithTheBall");
  }
  // Made afresh each time, so it straightens from wherever the ball leans now.
  sv::TweenAnimation& straighten =
      Tilt(pivot, BasketballScript::kResetSide, 0, kStraightenSeconds, sv::Ease::OutQuad);
  straighten.autoKill = true;
  return pivot;
}

// Makes the body, its looks and its script, then hangs the ball on the pivot. The script has to
// exist before MakePivot, which binds the leans' ends to it.
BasketballScript& MakeBall(Rotate& level) {
  sv::GameObject& ball = *sv::GameObject::Create("Ball");
  ball.AddComponent<sv::SphereCollider>();
  auto& body = *ball.AddComponent<sv::Rigidbody>();
  // No gravity and a frozen position hold the ball on the tip while it can still rotate.
  // DoneWithTheBall undoes both to let it fall.
  body.SetUseGravity(false);
  body.SetConstraints(sv::RigidbodyConstraints::FreezePosition);
  body.SetMass(0.6f);
  body.SetAngularDrag(0.8f);
  // Swipe velocity is multiplied by 2000 for the torque, so this cap keeps a very fast swipe from
  // spinning the ball ever faster.
  body.SetMaxAngularVelocity(25);
  // Every look is created as a child of the one body; Rotate::Start hides them all and shows a
  // single one, so physics and script are the same for each ball.
  for (BallKind kind : kBalls) {
    sv::GameObject& look =
        *sv::Primitives::Create(PrimitiveType::Sphere, BallLooks::Name(kind), ball.transform());
    look.GetComponent<sv::MeshRenderer>()->SetMaterial(BallLooks::Material(kind));
    level.Balls.push_back(&look);
  }
  level.football = &body;

  auto& spin = *ball.AddComponent<BasketballScript>();
  spin.football = &body;
  spin.Voice = &CasualStage::Sound(ball, "Sound/SpinSwingWhoosh", false, false);
  spin.SpinSound = spin.Voice->clip;
  spin.GaugeSound = sv::AudioClip::Load("Sound/GaugeRiseTone");
  spin.TiltSound = sv::AudioClip::Load("Sound/TiltWarningTone");
  spin.DropSound = sv::AudioClip::Load("Sound/BallDropThud");
  sv::GameObject& pivot = MakePivot(spin);
  ball.transform()->SetParent(pivot.transform());
  // Set in world space after parenting: the pivot is at y = -0.56, so the ball's local height
  // becomes 0.56. ReturnBall puts it back at this same origin after a swipe.
  ball.transform()->SetPosition(Vector3::zero());
  spin.Parent = &pivot;
  return spin;
}

void MakeCanvas(Rotate& level, BasketballScript& ball) {
  sv::Transform& canvas = CasualStage::Canvas();
  sv::Slider& gauge = CasualStage::Gauge("SpeedSlide", canvas, {320, 40}, {-90, 348}, kGaugeTop,
                                         sv::Slider::Direction::LeftToRight, {1.0f, 0.55f, 0.15f});
  CanvasKit::Label(CanvasKit::Box("SpinLabel", *gauge.transform(), {120, 36}), "SPIN", 24,
                   sv::Color::white());
  // Level and ball share one slider: the ball's RaiseGauge writes it and the level's Slidevalueset
  // compares it with the winning mark.
  level.SpeedSlide = &gauge;
  ball.Score = &gauge;
  level.coinsText = &CoinCounter::Badge(canvas, {1, 1}, {-16, -104});
  ball.TutorialText = &CasualStage::Instruction(
      "TutorialText", canvas, "PRESS ON THE BALL, THEN\nSWIPE FAST ACROSS IT", {460, 90}, {0, 250},
      28);
  auto& missed = *canvas.gameObject()->AddComponent<MissedSwipe>();
  missed.ball = &ball;
  missed.sign = &CasualStage::Instruction("MissedSwipeSign", canvas, "START ON THE BALL",
                                          {360, 50}, {0, 150}, 28);
  // Hidden until MissedSwipe::Show turns it on for a swipe that began off the ball.
  missed.sign->SetActive(false);
  // Below the instruction; the miss sign at the same place goes once the ball is lost.
  level.WinLoseText = &CanvasKit::Label(CanvasKit::Box("WinLoseText", canvas, {500, 90}, {0, 150}),
                                        "", 30, kInk);
}

}  // namespace

void FingerSpinScene::Register() {
  sv::SceneManager::Register({kGame, kName, &FingerSpinScene::Build});
  // Hands over `instance`, which Awake sets, and not `Instance`, which waits for Start.
  HandOffs::Register(kGame, Rotate::instance, &Rotate::next);
}

void FingerSpinScene::Build(sv::Scene&) {
  MainCanvasScript& chain = ChainCanvas::Add(kGame);
  CasualStage::View({0, 0.45f, -4.6f}, Vector3::zero(), 55, kSky);
  CasualStage::Shape(PrimitiveType::Plane, "Floor", nullptr, {0, -3.2f, 0}, {2, 1, 2}, kFloor);
  auto& level = *sv::GameObject::Create("GameController")->AddComponent<Rotate>();
  // Rotate::next loads currentScene + 2, so 2 - 1 = 1 here leads to scene 3, the next game.
  level.currentScene = kGame - 1;
  MakeHand(level);
  BasketballScript& ball = MakeBall(level);
  MakeCanvas(level, ball);
  level.particlework = chain.particlework;
  CasualStage::Celebration(chain, {0, 0.8f, 0});
  // Uses the constant that Rotate::next pays out, so the two amounts cannot drift apart.
  CoinCounter::Reward(*ChainCanvas::WinFooter(chain, 70).transform(), Rotate::kCoinsForWin);
}

}  // namespace hub
