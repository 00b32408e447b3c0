#include "sports/bowling/BowlingLaneScene.h"

#include <memory>
#include <string>

#include "hub/CanvasKit.h"
#include "hub/ChainCanvas.h"
#include "hub/HandOffs.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sports/bowling/BackgroundCaseCollider.h"
#include "sports/bowling/BallCollider.h"
#include "sports/bowling/BowlingGameController.h"
#include "sports/bowling/ScoreSceneManager.h"
#include "sports/bowling/StatisticsRows.h"
#include "sports/bowling/LaneLayout.h"
#include "sports/bowling/LaneRules.h"
#include "sports/bowling/ScoreSheetCanvas.h"
#include "sports/bowling/SoudEffectController.h"
#include "sports/bowling/Trail.h"
#include "sports/bowling/WordAnimation.h"

namespace bowling {
namespace {

using hub::CasualStage;
using sv::Color;
using sv::PrimitiveType;
using sv::Vector3;
using L = LaneLayout;

const Vector3 kCameraAt{-0.04f, 1.2f, 3.6f};
const Vector3 kCameraEuler{17.4f, 180, 0};
const Color kHall{0.13f, 0.15f, 0.24f};
const Color kGutterGrey{0.55f, 0.57f, 0.62f};
const Color kMetal{0.72f, 0.74f, 0.8f};
const Color kDark{0.08f, 0.08f, 0.1f};
const Color kPinRed{0.85f, 0.1f, 0.12f};
// The ball may spin as fast as it rolls at the lane's top speed (12 / 0.125 rad/s) and more.
constexpr float kBallSpinCap = 120;
constexpr float kBallMass = 1;
constexpr float kPinMass = 0.25f;
constexpr float kLaneLength = L::kFoulLine + 0.4f - L::kDeckEnd;
constexpr float kLaneCentreZ = (L::kFoulLine + 0.4f + L::kDeckEnd) / 2;

// A box of `size` centred at `at`; solid when `solid`.
sv::GameObject& Block(const std::string& name, const Vector3& at, const Vector3& size,
                      const Color& color, bool solid) {
  sv::GameObject& block = CasualStage::Shape(PrimitiveType::Cube, name, nullptr, at, size, color);
  if (solid) block.AddComponent<sv::BoxCollider>();
  return block;
}

sv::PhysicMaterial Slick(float friction, float bounce) {
  sv::PhysicMaterial material;
  material.dynamicFriction = material.staticFriction = friction;
  material.bounciness = bounce;
  return material;
}

// The lane and the deck, the gutters on both sides and the walkway of the approach.
sv::GameObject& MakeLane() {
  sv::GameObject& lane = Block("runway_plane", {L::kMiddle, -0.05f, kLaneCentreZ},
                               {2 * L::kHalfWidth, 0.1f, kLaneLength}, Color::white(), true);
  lane.GetComponent<sv::BoxCollider>()->SetMaterial(Slick(0.2f, 0));
  const float gutterX = L::kHalfWidth + L::kGutterWidth / 2;
  const char* names[2] = {"Tube11", "Tube12"};
  for (int side = 0; side < 2; ++side) {
    const float sign = side == 0 ? -1.0f : 1.0f;
    const float x = L::kMiddle + sign * gutterX;
    Block(names[side], {x, L::kGutterFloor - 0.05f, kLaneCentreZ},
          {L::kGutterWidth, 0.1f, kLaneLength}, Color::white(), true);
    const float outer = L::kMiddle + sign * (L::kHalfWidth + L::kGutterWidth + 0.02f);
    Block(side == 0 ? "GutterWallLeft" : "GutterWallRight", {outer, -0.05f, kLaneCentreZ},
          {0.04f, 0.2f, kLaneLength}, kGutterGrey, true);
    // The rail capping the gutter's outer wall.
    CasualStage::Shape(PrimitiveType::Cylinder, side == 0 ? "Cylinder02" : "Cylinder03", nullptr,
                       {outer, 0.07f, kLaneCentreZ}, {0.05f, kLaneLength / 2, 0.05f},
                       Color::white(), {90, 0, 0});
  }
  Block("lane", {L::kMiddle, -0.06f, L::kFoulLine + 1.6f}, {2.6f, 0.1f, 2.4f}, Color::white(),
        false);
  Block("FoulLine", {L::kMiddle, 0.001f, L::kFoulLine}, {2 * L::kHalfWidth, 0.004f, 0.02f},
        kPinRed, false);
  return lane;
}

// The pit behind the deck that stops whatever falls in, the cushion at its back, the floor that
// catches pins thrown off the deck, the kickback plates and the pillars of the hall.
void MakePit() {
  const float width = LaneRules::kWallRight - LaneRules::kWallLeft + 0.6f;
  const float middle = (LaneRules::kWallRight + LaneRules::kWallLeft) / 2;
  constexpr float kCatchFrom = -8.5f;  // the floor under the deck reaches back from here
  Block("PitFloor", {middle, L::kPitFloor - 0.05f, (kCatchFrom + L::kPitBack) / 2},
        {width, 0.1f, kCatchFrom - L::kPitBack}, kDark, true);
  auto& pit = *sv::GameObject::Create("BackgroundCase");
  pit.transform()->SetPosition({middle, -0.7f, (L::kDeckEnd + L::kPitBack) / 2});
  pit.transform()->SetLocalScale({width, 0.6f, L::kDeckEnd - L::kPitBack});
  pit.AddComponent<sv::BoxCollider>()->SetIsTrigger(true);
  pit.AddComponent<BackgroundCaseCollider>();
  Block("Cushion", {middle, 0, L::kPitBack - 0.05f}, {width, 2, 0.1f}, kDark, true);
  auto& wall = *sv::Primitives::Create(PrimitiveType::Quad, "Plane_wall");
  wall.transform()->SetPosition({middle, 0.9f, L::kPitBack - 0.11f});
  wall.transform()->SetEulerAngles({0, 180, 0});
  wall.transform()->SetLocalScale({width, 1.0f, 1});
  wall.GetComponent<sv::MeshRenderer>()->material()->SetShader("Unlit/Texture");
  for (float x : {LaneRules::kWallLeft - 0.04f, LaneRules::kWallRight + 0.04f}) {
    Block("Kickback", {x, 0.25f, (L::kHeadPin + 0.4f + L::kDeckEnd) / 2},
          {0.02f, 0.7f, L::kHeadPin + 0.4f - L::kDeckEnd}, kMetal, false);
  }
  Block("Box06", {LaneRules::kWallLeft - 0.25f, 0.6f, L::kHeadPin + 0.4f}, {0.3f, 1.6f, 0.3f},
        Color::white(), false);
  Block("Box08", {LaneRules::kWallRight + 0.25f, 0.6f, L::kHeadPin + 0.4f}, {0.3f, 1.6f, 0.3f},
        Color::white(), false);
  Block("Masking", {middle, 1.25f, L::kHeadPin - 0.2f}, {width + 0.4f, 0.5f, 0.08f}, kHall, false);
}

// The ball return on the approach beside the lane, with a spare ball waiting on it.
void MakeBallReturn() {
  const float x = L::kMiddle + L::kHalfWidth + L::kGutterWidth + 0.45f;
  Block("BallReturn", {x, 0.15f, L::kFoulLine + 1.2f}, {0.45f, 0.3f, 1.2f}, kHall, false);
  Block("BallReturnHood", {x, 0.38f, L::kFoulLine + 0.75f}, {0.5f, 0.2f, 0.35f}, kMetal, false);
  CasualStage::Shape(PrimitiveType::Sphere, "SpareBall", nullptr, {x, 0.42f, L::kFoulLine + 1.35f},
                     {0.25f, 0.25f, 0.25f}, {0.2f, 0.3f, 0.8f});
}

sv::GameObject& MakeBall() {
  sv::GameObject& ball = CasualStage::Shape(PrimitiveType::Sphere, "ball", nullptr, L::BallStart(),
                                            {2 * L::kBallRadius, 2 * L::kBallRadius,
                                             2 * L::kBallRadius},
                                            Color::white());
  ball.AddComponent<sv::SphereCollider>()->SetMaterial(Slick(0.2f, 0.1f));
  auto& body = *ball.AddComponent<sv::Rigidbody>();
  body.SetMass(kBallMass);
  body.SetMaxAngularVelocity(kBallSpinCap);
  body.SetCollisionDetectionMode(sv::CollisionDetectionMode::ContinuousDynamic);
  auto& hits = *ball.AddComponent<BallCollider>();
  hits.hitSound1 = sv::AudioClip::Load("Sound/BowlingPinHitOne");
  hits.hitSound2 = sv::AudioClip::Load("Sound/BowlingPinHitFew");
  hits.hitSound3 = sv::AudioClip::Load("Sound/BowlingPinCrash");
  ball.AddComponent<sv::AudioSource>();
  return ball;
}

sv::GameObject& MakePin(int number, const Vector3& spot) {
  sv::GameObject& pin =
      CasualStage::Shape(PrimitiveType::Capsule, "pin" + std::to_string(number), nullptr, spot,
                         {2 * L::kPinRadius, L::kPinHeight / 2, 2 * L::kPinRadius}, Color::white());
  pin.AddComponent<sv::CapsuleCollider>()->SetMaterial(Slick(0.4f, 0.2f));
  // Its belly is square across, a little beyond the round, so a pin that lies down comes to rest
  // instead of rolling on.
  auto& belly = *sv::GameObject::Create("Belly", pin.transform());
  auto& box = *belly.AddComponent<sv::BoxCollider>();
  box.SetSize({0.83f, 1.26f, 0.83f});
  box.SetMaterial(Slick(0.4f, 0.2f));
  // It stands on a flat base a little under a third of its width, as a real pin does: a pin
  // only grazed, or nudged by a neighbour, rocks and stays up, so where and how the ball comes
  // in decides what falls (on a round foot every touch felled it, and nearly every ball was a
  // strike).
  auto& base = *sv::GameObject::Create("Base", pin.transform());
  auto& foot = *base.AddComponent<sv::BoxCollider>();
  foot.SetSize({0.3f, 0.1f, 0.3f});
  foot.SetCenter({0, -0.95f, 0});
  foot.SetMaterial(Slick(0.4f, 0.2f));
  auto& body = *pin.AddComponent<sv::Rigidbody>();
  body.SetMass(kPinMass);
  // A pin is heavier low down, so it stands up to a graze and topples from a real hit.
  body.SetCenterOfMass({0, -0.05f, 0});
  // Pins thrown about come to rest within a couple of seconds.
  body.SetDrag(0.2f);
  body.SetAngularDrag(1.5f);
  body.SetIsKinematic(true);
  CasualStage::Shape(PrimitiveType::Cylinder, "Neck", pin.transform(), {0, 0.45f, 0},
                     {1.02f, 0.05f, 1.02f}, kPinRed);
  return pin;
}

// A word that pops up and away; the two opening words carry the events the lane waits for.
sv::GameObject& MakeBanner(sv::Transform& canvas, const std::string& name, const std::string& word,
                           float y, float delay) {
  sv::Text& text = CasualStage::Hint(name, canvas, word, {500, 110}, {0, y}, 86);
  sv::GameObject& banner = *text.gameObject();
  auto clip = std::make_shared<sv::AnimationClip>(name);
  const Vector3 none{0, 0, 1};
  const Vector3 full{1, 1, 1};
  clip->SetScaleKeys("", {{0, none},
                          {delay, none},
                          {delay + 0.25f, {1.25f, 1.25f, 1}},
                          {delay + 0.4f, full},
                          {1.4f, full},
                          {1.6f, none}});
  clip->AddEvent(0, "startAnimation");
  clip->AddEvent(1.6f, "endAnimation");
  auto& animation = *banner.AddComponent<sv::Animation>();
  animation.AddClip(clip);
  animation.defaultClip = name;
  animation.playAutomatically = false;
  // Left shown, so its WordAnimation wakes with the scene; the lane hides the banners it does
  // not play when it starts.
  banner.AddComponent<WordAnimation>();
  return banner;
}

void MakeBanners(sv::Transform& canvas, BowlingGameController& lane);

void MakeCanvas(BowlingGameController& lane) {
  sv::Transform& canvas = CasualStage::Canvas();
  if (lane.fullGame) {
    ScoreSheetCanvas::Make(canvas, lane);
    MakeBanners(canvas, lane);
    // The turn of two players, under the sheet.
    lane.playerTurn->GetComponent<sv::RectTransform>()->SetAnchoredPosition({-110, 226});
    CasualStage::Hint("playerCaption", *lane.playerTurn->transform(), "PLAYER", {130, 44},
                      {-85, 0}, 32);
    return;
  }
  auto& badge = hub::CanvasKit::Box("Shots", canvas, {170, 120});
  badge.SetAnchors({0, 1}, {0, 1});
  badge.SetPivot({0, 1});
  badge.SetAnchoredPosition({16, -104});
  hub::CanvasKit::Fill(badge, {0, 0, 0, 0.5f}, false);
  CasualStage::Hint("ShotCaption", *badge.transform(), "BALLS", {160, 36}, {0, 36}, 26);
  lane.ShotText = &CasualStage::Hint("ShotText", *badge.transform(), "2", {160, 70}, {0, -16}, 60);
  MakeBanners(canvas, lane);
}

void MakeBanners(sv::Transform& canvas, BowlingGameController& lane) {
  CasualStage::Hint("SlideHint", canvas, "SLIDE HERE - FLICK UP TO BOWL", {520, 40}, {0, -360},
                    24);
  lane.anim_word_lets = &MakeBanner(canvas, "anim_word_lets", "LET'S", 120, 0);
  lane.anim_word_bowl = &MakeBanner(canvas, "anim_word_bowl", "BOWL!", 0, 0.3f);
  lane.anim_word_strike = &MakeBanner(canvas, "anim_word_strike", "STRIKE!", 60, 0);
  lane.anim_word_spare = &MakeBanner(canvas, "anim_word_spare", "SPARE!", 60, 0);
  lane.anim_word_turkey = &MakeBanner(canvas, "anim_word_turkey", "TURKEY!", 60, 0);
  lane.anim_word_player1 = &MakeBanner(canvas, "anim_word_player1", "PLAYER 1", 60, 0);
  lane.anim_word_player2 = &MakeBanner(canvas, "anim_word_player2", "PLAYER 2", 60, 0);
  lane.playerTurn = CasualStage::Hint("playerTurn", canvas, "1", {80, 80}, {220, 380}, 60).gameObject();
}

void MakeSounds() {
  auto& sounds = *sv::GameObject::Create("SoundEffects");
  sounds.AddComponent<sv::AudioSource>();
  auto& effects = *sounds.AddComponent<SoudEffectController>();
  effects.strikeSound = sv::AudioClip::Load("Sound/BowlingStrikeCheer");
  effects.spareSound = sv::AudioClip::Load("Sound/BowlingSpareCheer");
  effects.turkeySound = sv::AudioClip::Load("Sound/BowlingTurkeyTune");
}

// The marker under the finger on the lane, and the dot that follows the finger.
void MakeMarkers(BowlingGameController& lane) {
  lane.fingerTrail = &CasualStage::Shape(PrimitiveType::Cylinder, "fingerTrail", nullptr,
                                         L::BallStart(), {0.12f, 0.004f, 0.12f},
                                         {1, 0.85f, 0.2f});
  CasualStage::Shape(PrimitiveType::Sphere, "Trail", nullptr, {}, {0.012f, 0.012f, 0.012f},
                     {1, 0.85f, 0.2f})
      .AddComponent<Trail>();
}

// The hall's back, seen behind the deck from the approach.
sv::GameObject& MakeBackground(sv::Camera& camera) {
  auto& back = *sv::Primitives::Create(PrimitiveType::Quad, "GUI_Texture_background",
                                       camera.transform());
  back.transform()->SetLocalPosition({0, 0, 40});
  back.transform()->SetLocalScale({60, 60, 1});
  auto& material = *back.GetComponent<sv::MeshRenderer>()->material();
  material.SetShader("Unlit/Texture");
  return back;
}

}  // namespace

void BowlingLaneScene::Register() {
  sv::SceneManager::Register({kGame, kName, &BowlingLaneScene::Build});
  hub::HandOffs::Register(kGame, BowlingGameController::instance, &BowlingGameController::next);
}

void BowlingLaneScene::RegisterFullGame() {
  sv::SceneManager::Register(
      {-1, BowlingGameController::kFullGameScene, &BowlingLaneScene::BuildFullGame});
}

void BowlingLaneScene::Build(sv::Scene&) {
  hub::MainCanvasScript& chain = hub::ChainCanvas::Add(kGame);
  BowlingGameController& lane = BuildLane(false);
  lane.Particle = chain.particlework;
  CasualStage::Celebration(chain, {L::kMiddle, 0.6f, L::kHeadPin - 0.3f});
}

void BowlingLaneScene::BuildFullGame(sv::Scene&) { BuildLane(true); }

sv::GameObject& BowlingLaneScene::BuildHall(sv::Camera& camera) {
  MakeBackground(camera);
  MakeLane();
  MakePit();
  MakeBallReturn();
  sv::GameObject& ball = MakeBall();
  const auto spots = L::PinSpots();
  for (size_t i = 0; i < spots.size(); ++i) MakePin(static_cast<int>(i) + 1, spots[i]);
  return ball;
}

void BowlingLaneScene::RegisterStatistics() {
  sv::SceneManager::Register(
      {-1, BowlingGameController::kStatisticsScene, &BowlingLaneScene::BuildStatistics});
}

void BowlingLaneScene::BuildStatistics(sv::Scene&) {
  sv::Camera& camera = CasualStage::View(kCameraAt, {0, 0, -10}, 60, kHall);
  camera.transform()->SetEulerAngles(kCameraEuler);
  sv::GameObject::Find("Directional Light")->transform()->SetEulerAngles({50, 165, 0});
  auto& manager = *sv::GameObject::Create("ScoreSceneManager")->AddComponent<ScoreSceneManager>();
  manager.ball = &BuildHall(camera);
  manager.background = sv::GameObject::Find("GUI_Texture_background");
  sv::Transform& canvas = CasualStage::Canvas();
  auto& panel = hub::CanvasKit::Box("GUI_TEXTURE_score_panel", canvas, {500, 680}, {0, 40});
  hub::CanvasKit::Fill(panel, {0.04f, 0.05f, 0.1f, 0.85f}, false);
  CasualStage::Hint("GUI_TEXTURE_score_title", *panel.transform(), "STATISTICS", {460, 70}, {0, 290}, 52);
  auto& rows = hub::CanvasKit::Box("rows", *panel.transform(), {500, 600}, {0, -40});
  manager.statisticValues = StatisticsRows::Make(*rows.transform());
  auto& back = hub::CanvasKit::Box("GUI_TEXTURE_button_back", canvas, {240, 70}, {0, -400});
  hub::CanvasKit::Fill(back, {0.2f, 0.45f, 0.85f, 1}, false);
  hub::CanvasKit::Label(hub::CanvasKit::Cover("caption", *back.transform()), "BACK", 34, sv::Color::white());
  manager.backButton = &back;
}

BowlingGameController& BowlingLaneScene::BuildLane(bool fullGame) {
  // First, so the lane's sound volume is loaded before the sound components wake.
  auto& lane = *sv::GameObject::Create("BowlingGameController")->AddComponent<BowlingGameController>();
  lane.currentscene = kGame - 1;
  lane.fullGame = fullGame;
  sv::Camera& camera = CasualStage::View(kCameraAt, {0, 0, -10}, 60, kHall);
  camera.transform()->SetEulerAngles(kCameraEuler);
  // The hall's lights shine down the lane, from behind the player.
  sv::GameObject::Find("Directional Light")->transform()->SetEulerAngles({50, 165, 0});
  lane.backCamera = camera.gameObject();
  lane.ballObject = &BuildHall(camera);
  lane.guiBackground = sv::GameObject::Find("GUI_Texture_background");
  lane.floorObject = sv::GameObject::Find("runway_plane");
  for (int i = 1; i <= BowlingGameController::BATTLE_COUNT; ++i) {
    lane.battles.push_back(sv::GameObject::Find("pin" + std::to_string(i)));
  }
  MakeMarkers(lane);
  MakeCanvas(lane);
  MakeSounds();
  return lane;
}

}  // namespace bowling
