#include "hub/ballpump/BallPumpScene.h"

#include <array>

#include "hub/CanvasKit.h"
#include "hub/ChainCanvas.h"
#include "hub/CoinCounter.h"
#include "hub/HandOffs.h"
#include "hub/ballpump/BallLooks.h"
#include "hub/ballpump/BallPumpManager.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hub {
namespace {

using sv::Color;
using sv::PrimitiveType;
using sv::Vector3;

constexpr std::array<BallKind, 5> kBalls{BallKind::Football, BallKind::Basketball,
                                         BallKind::RugbyBall, BallKind::Volleyball,
                                         BallKind::BeachBall};
// Where a ball sits: the top of its stand.
const Vector3 kBallSpot{0.85f, 0.62f, 0};
const Vector3 kPumpSpot{-0.55f, 0, 0};
constexpr float kStroke = 0.5f;  // how far the handle goes down
constexpr float kStrokeSeconds = 0.36f;

const Color kSky{0.55f, 0.78f, 0.95f};
const Color kGrass{0.36f, 0.62f, 0.3f};
const Color kPumpRed{0.82f, 0.16f, 0.14f};
const Color kMetal{0.7f, 0.72f, 0.76f};
const Color kRubber{0.12f, 0.12f, 0.13f};
// A cylinder laid down along x.
const Vector3 kAcross{0, 0, 90};

// The sphere with one blend shape: at weight 100 the ball lies deflated, flat and narrow on
// its bottom; at 0 it is round; weights below 0 swell it beyond round.
sv::MeshPtr DeflatingBall() {
  static sv::MeshPtr mesh = [] {
    sv::MeshPtr ball = sv::Mesh::Primitive(PrimitiveType::Sphere)->Clone();
    std::vector<Vector3> deltas;
    for (const Vector3& v : ball->vertices()) {
      deltas.push_back({-0.2f * v.x, -0.6f * (v.y + 0.5f), -0.2f * v.z});
    }
    ball->AddBlendShape("Deflated", std::move(deltas));
    return ball;
  }();
  return mesh;
}

std::shared_ptr<sv::AnimationClip> Wobble() {
  auto clip = std::make_shared<sv::AnimationClip>("Wobble");
  clip->SetRotationKeys(
      "Ball", {{0, {0, 0, 0}}, {0.15f, {0, 0, 5}}, {0.45f, {0, 0, -5}}, {0.6f, {0, 0, 0}}});
  return clip;
}

// Ball `index` on its stand, deflated, hidden until the game shows it; its mesh is the one
// tagged "Ball" that the pump inflates.
sv::GameObject& MakeBall(int index) {
  const BallKind kind = kBalls[index];
  sv::GameObject& holder = *sv::GameObject::Create(BallLooks::Name(kind));
  holder.transform()->SetPosition(kBallSpot);
  sv::GameObject& ball = *sv::GameObject::Create("Ball", holder.transform());
  ball.SetTag(BallPumpManager::kBallTag);
  auto& skin = *ball.AddComponent<sv::SkinnedMeshRenderer>();
  skin.SetSharedMesh(DeflatingBall());
  skin.SetMaterial(BallLooks::Material(kind));
  skin.SetBlendShapeWeight(0, 100);
  const bool longBall = kind == BallKind::RugbyBall;
  const Vector3 size = longBall ? Vector3(0.72f, 0.8f, 1.15f) : Vector3(1, 1, 1);
  // Turned to show its length across the view.
  if (longBall) holder.transform()->SetEulerAngles({0, 90, 0});
  ball.transform()->SetLocalScale(size);
  ball.transform()->SetLocalPosition({0, size.y / 2, 0});
  CasualStage::Looping(holder, Wobble(), false);
  holder.SetActive(false);
  return holder;
}

// What is left of ball `index` after it bursts: flat rags, a puff and a bang.
sv::GameObject& MakeBurst(int index) {
  const BallKind kind = kBalls[index];
  sv::GameObject& burst = *sv::GameObject::Create(BallLooks::Name(kind) + "Burst");
  burst.transform()->SetPosition(kBallSpot);
  const std::array<Vector3, 4> rags{Vector3(0, 0.05f, 0), Vector3(-0.42f, 0.03f, -0.2f),
                                    Vector3(0.45f, 0.03f, 0.1f), Vector3(0.1f, 0.03f, -0.45f)};
  for (size_t i = 0; i < rags.size(); ++i) {
    const float size = i == 0 ? 0.9f : 0.32f;
    sv::GameObject& rag =
        CasualStage::Shape(PrimitiveType::Sphere, "Rag", burst.transform(), rags[i],
                           {size, 0.12f, size * 0.8f}, Color::white(), {0, 35.0f * i, 0});
    rag.GetComponent<sv::MeshRenderer>()->SetMaterial(BallLooks::Material(kind));
  }
  sv::GameObject& puff = *sv::GameObject::Create("Puff", burst.transform());
  puff.transform()->SetLocalPosition({0, 0.5f, 0});
  auto& particles = *puff.AddComponent<sv::ParticleSystem>();
  particles.burstCount = 40;
  particles.startSpeed = 2.5f;
  particles.startSize = 0.22f;
  particles.startLifetime = 0.8f;
  particles.startColor = {0.95f, 0.95f, 0.95f, 0.8f};
  CasualStage::Sound(burst, "Sound/BallBurstExplosion", false, true);
  burst.SetActive(false);
  return burst;
}

// The pump: a barrel on a foot, the handle the animator strokes, and the hose to the stand.
sv::GameObject& MakePump(sv::GameObject& controller) {
  sv::GameObject& pump = *sv::GameObject::Create("MainPump", controller.transform());
  pump.transform()->SetPosition(kPumpSpot);
  sv::Transform* base = pump.transform();
  CasualStage::Shape(PrimitiveType::Cube, "Foot", base, {0, 0.04f, 0}, {0.9f, 0.08f, 0.5f},
                     kRubber);
  CasualStage::Shape(PrimitiveType::Cylinder, "Barrel", base, {0, 0.9f, 0}, {0.36f, 0.8f, 0.36f},
                     kPumpRed);
  sv::GameObject& handle = *sv::GameObject::Create("Handle", base);
  CasualStage::Shape(PrimitiveType::Cylinder, "Rod", handle.transform(), {0, 1.95f, 0},
                     {0.07f, 0.35f, 0.07f}, kMetal);
  CasualStage::Shape(PrimitiveType::Cylinder, "Grip", handle.transform(), {0, 2.3f, 0},
                     {0.13f, 0.45f, 0.13f}, kRubber, kAcross);
  const float hoseLength = kBallSpot.x - kPumpSpot.x - 0.3f;
  CasualStage::Shape(PrimitiveType::Cylinder, "Hose", base, {0.15f + hoseLength / 2, 0.08f, 0},
                     {0.07f, hoseLength / 2, 0.07f}, kRubber, kAcross);
  return pump;
}

// The handle goes down and up again; the ball wakes at the bottom of each stroke.
std::shared_ptr<sv::AnimationClip> Stroke() {
  auto clip = std::make_shared<sv::AnimationClip>("PumpStroke");
  clip->SetPositionKeys(
      "MainPump/Handle",
      {{0, {0, 0, 0}}, {kStrokeSeconds / 2, {0, -kStroke, 0}}, {kStrokeSeconds, {0, 0, 0}}});
  clip->AddEvent(kStrokeSeconds / 2, "Down");
  return clip;
}

void MakeStand() {
  CasualStage::Shape(PrimitiveType::Cylinder, "Stand", nullptr, {kBallSpot.x, 0.3f, 0},
                     {0.26f, 0.3f, 0.26f}, kMetal);
  CasualStage::Shape(PrimitiveType::Cylinder, "Cup", nullptr, {kBallSpot.x, 0.6f, 0},
                     {0.42f, 0.03f, 0.42f}, kRubber);
}

sv::ParticleSystem& MakeStars() {
  sv::GameObject& stars = *sv::GameObject::Create("Stars");
  stars.transform()->SetPosition(kBallSpot + Vector3(0, 0.6f, 0));
  auto& particles = *stars.AddComponent<sv::ParticleSystem>();
  particles.playOnAwake = false;
  particles.burstCount = 70;
  particles.startSpeed = 3.5f;
  particles.startSize = 0.16f;
  particles.startLifetime = 1.2f;
  particles.gravityModifier = 0.4f;
  particles.startColor = {1.0f, 0.9f, 0.3f};
  return particles;
}

// The gauge from 0 to the top. The winning window (green) and the bursting range (red) are
// marked on a strip beside the track, so the fill keeps its own colour as it passes them.
sv::Slider& MakeGauge(sv::Transform& canvas) {
  sv::Slider& gauge =
      CasualStage::Gauge("Airslide", canvas, {46, 380}, {-222, -30}, BallPumpManager::kTop,
                         sv::Slider::Direction::BottomToTop, {0.3f, 0.72f, 1.0f});
  auto mark = [&](const char* name, float from, float to, const Color& color) {
    auto& band = sv::RectTransform::Create(name, gauge.transform());
    band.SetAnchors({1, from / BallPumpManager::kTop}, {1, to / BallPumpManager::kTop});
    band.SetSizeDelta({14, 0});
    band.SetAnchoredPosition({10, 0});
    CanvasKit::Fill(band, color, false);
  };
  mark("Window", BallPumpManager::kWinAbove, BallPumpManager::kBurstAbove, {0.2f, 0.9f, 0.3f});
  mark("Danger", BallPumpManager::kBurstAbove, BallPumpManager::kTop, {0.95f, 0.25f, 0.2f});
  CasualStage::Instruction("AirLabel", canvas, "AIR", {90, 40}, {-222, -245}, 26);
  return gauge;
}

// The round button: pressing starts the pump, letting go (anywhere) stops it.
sv::Button& MakePumpButton(sv::Transform& canvas, BallPumpManager& pump) {
  auto& box = CanvasKit::Box("PumpButton", canvas, {170, 170}, {0, -300});
  CanvasKit::Fill(box, kPumpRed, true).SetSprite("Circle");
  auto& button = *box.gameObject()->AddComponent<sv::Button>();
  CanvasKit::Label(CanvasKit::Cover("Caption", *box.transform()), "PUMP", 42, Color::white());
  auto& trigger = *box.gameObject()->AddComponent<sv::EventTrigger>();
  trigger.On(sv::EventTriggerType::PointerDown).Bind(pump, "PumpbuttonDown");
  trigger.On(sv::EventTriggerType::PointerUp).Bind(pump, "PumpbuttonUp");
  return button;
}

// The first visit's card: how to play, in the sky above the pump and the meter.
sv::GameObject& MakeTutorial(sv::Transform& canvas) {
  auto& card = CanvasKit::Box("TutorialCanvas", canvas, {470, 110}, {0, 245});
  CanvasKit::Fill(card, {0.1f, 0.14f, 0.3f, 0.8f}, false);
  CasualStage::Hint("HowTo", *card.transform(),
                    "HOLD PUMP TO FILL THE BALL\nLET GO IN THE GREEN ZONE", {460, 100}, {}, 24);
  return *card.gameObject();
}

void Furnish(BallPumpManager& pump, MainCanvasScript& chain) {
  MakeStand();
  for (int i = 0; i < static_cast<int>(kBalls.size()); ++i) {
    pump.Balls.push_back(&MakeBall(i));
    pump.Burst.push_back(&MakeBurst(i));
  }
  pump.MainPump = &MakePump(*pump.gameObject());
  pump.Pump = &CasualStage::Looping(*pump.gameObject(), Stroke(), false);
  pump.PumpSound = &CasualStage::Sound(*pump.gameObject(), "Sound/PumpAirStroke", true, false);
  pump.star = &MakeStars();

  sv::Transform& canvas = CasualStage::Canvas();
  pump.Airslide = &MakeGauge(canvas);
  pump.PumpButton = &MakePumpButton(canvas, pump);
  pump.TutorialText =
      &CasualStage::Instruction("TutorialText", canvas, "HOLD", {120, 44}, {160, -300}, 30);
  pump.TutorialCanvas = &MakeTutorial(canvas);
  pump.CoinText = &CoinCounter::Badge(canvas, {1, 1}, {-16, -104});
  // The win's coins are paid by NEXT: the win panel says how many.
  CoinCounter::Reward(*ChainCanvas::WinFooter(chain, 70).transform(), BallPumpManager::kCoinsForWin);

  pump.particlework = chain.particlework;
  CasualStage::Celebration(chain, kBallSpot + Vector3(0, 1, 0));
}

}  // namespace

void BallPumpScene::Register() {
  sv::SceneManager::Register({kGame, kName, &BallPumpScene::Build});
  HandOffs::Register(kGame, BallPumpManager::instance, &BallPumpManager::next);
}

void BallPumpScene::Build(sv::Scene&) {
  MainCanvasScript& chain = ChainCanvas::Add(kGame);
  CasualStage::View({0, 1.5f, -5.8f}, {0, 1.3f, 0}, 54, kSky);
  CasualStage::Shape(PrimitiveType::Plane, "Ground", nullptr, {}, {3, 1, 3}, kGrass);
  auto& pump = *sv::GameObject::Create("GameController")->AddComponent<BallPumpManager>();
  pump.currentScene = kGame - 1;
  Furnish(pump, chain);
}

}  // namespace hub
