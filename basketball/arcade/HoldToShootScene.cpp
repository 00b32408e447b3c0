/*
 * Builds a playable arcade lane in one pass: the view, the services, the lane and the basket come
 * first, then the shooter with its figure, and last the score display and the buttons. Build() is
 * the function handed over at registration. The basket's net passes into Kit(), which gives it to
 * the shooter together with the ball template's name and the throw settings. The figure's two
 * clips and the shooter's pose time are cut from the same timing constants, which keeps the
 * animation and the power charge in step.
 */
#include "basketball/arcade/HoldToShootScene.h"

#include "basketball/arcade/ArcadeCourt.h"
#include "basketball/arcade/ArcadeServices.h"
#include "basketball/arcade/Arcade_BSKShooter.h"
#include "basketball/arcade/Arcade_BSKUIButton.h"
#include "basketball/arcade/Arcade_BSKUIManager.h"
#include "basketball/arcade/Arcade_Player.h"
#include "basketball/arcade/HoldToShootScore.h"
#include "hub/CanvasKit.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/figure/ClipLibrary.h"
#include "platform/figure/Figure.h"
#include "platform/figure/FigureKit.h"
#include "platform/figure/PoseClip.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace arcade {
namespace {

using B = sv::FigureBone;
using hub::CanvasKit;
using sv::Color;

const Color kArena{0.07f, 0.08f, 0.16f};
const Color kShoot{0.92f, 0.45f, 0.12f};
const Color kBlue{0.33f, 0.44f, 0.68f};
// The figure stands before the machine, left of the rack, seen from a step behind it.
const sv::Vector3 kStand{-0.95f, 0.6f, -2.0f};
const sv::Vector3 kEye{0, 4.4f, -7.8f};
const sv::Vector3 kLookAt{0, 3.2f, 3};
constexpr float kHeight = 2.2f;
// The figure winds up while the power climbs: the aim takes 0.84 s and the release comes 0.16 s
// into the fire, so a press held the whole second to the release charges the power from its
// least to its most, and one let go sooner throws short.
constexpr float kChargeSeconds = 1.0f;
constexpr float kRelease = 0.16f;
// Derived, 1.0 - 0.16 = 0.84, so that aim plus release still fills the whole charge when either
// constant changes.
constexpr float kAimSeconds = kChargeSeconds - kRelease;
constexpr float kFireSeconds = 0.5f;
// The impulse at power 1: at the most power the ball drops through the ring.
const sv::Vector3 kThrowForce{0, 2.55f, 2.25f};

// The pose that ends the aim and begins the fire: arms up, elbows folded, knees bent. The z angles
// of the two upper arms are opposite, which mirrors left and right; bones not listed keep the
// Stand pose.
sv::FigurePose Set() {
  return sv::ClipLibrary::Stand().With({{B::UpperArmR, {-150, 0, -15}},
                                        {B::ForearmR, {-70, 0, 0}},
                                        {B::UpperArmL, {-150, 0, 15}},
                                        {B::ForearmL, {-70, 0, 0}},
                                        {B::UpperLegL, {-20, 0, 0}},
                                        {B::LowerLegL, {35, 0, 0}},
                                        {B::UpperLegR, {-20, 0, 0}},
                                        {B::LowerLegR, {35, 0, 0}}});
}

// Only the arms and chest differ from Stand, so the legs bent in Set() straighten while the
// forearms open from -70 to -10 degrees.
sv::FigurePose Release() {
  return sv::ClipLibrary::Stand().With({{B::UpperArmR, {-170, 0, -5}},
                                        {B::ForearmR, {-10, 0, 0}},
                                        {B::UpperArmL, {-170, 0, 5}},
                                        {B::ForearmL, {-10, 0, 0}},
                                        {B::Chest, {-5, 0, 0}}});
}

void Clips(sv::GameObject& figure) {
  auto& clips = *figure.AddComponent<sv::Animation>();
  // Without automatic play the figure keeps still until a clip is started by name.
  clips.playAutomatically = false;
  clips.AddClip(sv::PoseClip::Make(Arcade_Player::kAim,
                                   {{0, sv::ClipLibrary::Stand()}, {kAimSeconds, Set()}}));
  // Fire starts on the pose where a full aim ends, so the one runs into the other without a jump,
  // and it finishes back in Stand, where the next aim begins.
  auto fire = sv::PoseClip::Make(Arcade_Player::kFire, {{0, Set()},
                                                        {kRelease, Release(), sv::Ease::In},
                                                        {kFireSeconds, sv::ClipLibrary::Stand()}});
  // The event and the Release() key share kRelease, so both stay at the same moment if it is
  // retimed. Events are identified by plain strings, so renaming one here means renaming it where
  // it is handled.
  fire->AddEvent(kRelease, "shootEndEvent");
  fire->AddEvent(kFireSeconds, "animOver");
  clips.AddClip(fire);
}

Arcade_Player& Player() {
  sv::GameObject& root = *sv::GameObject::Create("PlayerRoot");
  root.transform()->SetPosition(kStand);
  // The cube is 0.2 high and centred 0.1 below kStand, which puts its top at y = 0.6, level with
  // the root the figure is built on.
  hub::CasualStage::Shape(sv::PrimitiveType::Cube, "Stand", nullptr,
                          {kStand.x, kStand.y - 0.1f, kStand.z}, {1.2f, 0.2f, 1.2f},
                          {0.16f, 0.2f, 0.36f});
  sv::Figure& figure = sv::Figure::Create("Player", {kHeight, 1.0f}, root.transform());
  figure.Dress(sv::FigureKit::Colors({0.8f, 0.6f, 0.45f}, {0.15f, 0.1f, 0.08f},
                                     {0.85f, 0.2f, 0.2f}, {0.95f, 0.95f, 0.95f},
                                     {0.95f, 0.95f, 0.95f}, {0.1f, 0.1f, 0.1f}));
  Clips(*figure.gameObject());
  auto& player = *figure.gameObject()->AddComponent<Arcade_Player>();
  // Attached to the right hand's bone, so the point follows the arm through both clips.
  player.ballPoint = &figure.AddPoint(B::HandR, "ballPoint", {-0.12f, -0.05f, 0.2f});
  // The player holds its hoop as a transform, so an empty object is placed at the ring's position
  // to stand for it.
  sv::GameObject& hoop = *sv::GameObject::Create("hoopPoint");
  hoop.transform()->SetPosition(ArcadeCourt::kRing);
  player.hoopPoint = hoop.transform();
  return player;
}

void Hud(HoldToShootScore& score) {
  sv::Transform& canvas = hub::CasualStage::Canvas();
  auto& box = CanvasKit::Box("Score", canvas, {200, 110}, {0, 400});
  CanvasKit::Fill(box, {0.08f, 0.1f, 0.2f, 0.72f}, false);
  CanvasKit::Label(CanvasKit::Box("Caption", *box.transform(), {200, 34}, {0, 32}), "SCORE", 24,
                   Color{0.75f, 0.82f, 1.0f});
  // The score component exists before its label does, so the text starts as "0" here, matching the
  // initial score; later changes come through HoldToShootScore.
  score.label = &CanvasKit::Label(CanvasKit::Box("Value", *box.transform(), {200, 64}, {0, -14}),
                                  "0", 52, Color::white());
  hub::CasualStage::Instruction("Hint", canvas, "HOLD SHOOT: THE LONGER,\nTHE HARDER THE THROW",
                                {460, 90}, {0, 280}, 26);
  // Above the banner at the bottom of the screen.
  auto& button = CanvasKit::Box("ShootButton", canvas, {220, 100}, {140, -340});
  CanvasKit::Fill(button, kShoot, true);
  CanvasKit::Label(CanvasKit::Cover("Caption", *button.transform()), "SHOOT", 44, Color::white());
  button.gameObject()->AddComponent<Arcade_BSKUIButton>();
  auto& ui = *canvas.gameObject()->AddComponent<Arcade_BSKUIManager>();
  // The click handler is given as an object and a name, so the manager must be created before this
  // button.
  CanvasKit::MakeButton("MenuButton", canvas, "MENU", kBlue, {130, 64}, {-190, -340}, ui,
                        "MenuBtnCallfun");
}

}  // namespace

void HoldToShootScene::Register() {
  sv::SceneManager::Register({-1, kName, [](sv::Scene&) { Build(); }});
}

Arcade_BSKShooter& HoldToShootScene::Kit(sv::Cloth* net) {
  // The shooter refers to its ball by the template's name, so the template is registered before
  // the shooter is set up.
  ArcadeCourt::RegisterBallTemplate();
  sv::GameObject& kit = *sv::GameObject::Create("Shooter");
  auto& shooter = *kit.AddComponent<Arcade_BSKShooter>();
  shooter.net = net;
  shooter.ballTemplate = {ArcadeCourt::kBallTemplate};
  shooter.player = &Player();
  shooter.throwForce = kThrowForce;
  // Must equal the aim's length plus the release time, 0.84 + 0.16 = 1; retiming the clips alone
  // would separate the power from the motion.
  shooter.poseTime = kChargeSeconds;
  return shooter;
}

void HoldToShootScene::Build() {
  hub::CasualStage::View(kEye, kLookAt, 60, kArena);
  ArcadeServices::Add();
  ArcadeCourt::BuildLane();
  Arcade_BSKShooter& shooter = Kit(ArcadeCourt::BuildBasket(false).net);
  // The score component sits on the shooter's own object and so shares its lifetime; Hud() then
  // fills in its label.
  Hud(*shooter.gameObject()->AddComponent<HoldToShootScore>());
}

}  // namespace arcade
