/*
 * Assembles the match scene in code and registers what it needs. Build creates the match manager
 * first, because most of the makers store their objects in it or hand it to components. The two
 * figures are not made during Build: their makers are registered as templates, and the loader
 * holds the places where the copies go. Order matters in Build: the camera comes before the
 * loader, which copies its reference from the manager, and the loader comes before the canvas,
 * which stores widgets in it.
 */
#include "sports/tennis/TennisCourtScene.h"

#include <string>
#include <type_traits>

#include "hub/CanvasKit.h"
#include "hub/ChainCanvas.h"
#include "hub/HandOffs.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/figure/Figure.h"
#include "platform/figure/FigureProps.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "sports/tennis/CameraMovement.h"
#include "sports/tennis/CourtLayout.h"
#include "sports/tennis/CourtTrigger.h"
#include "sports/tennis/EncouragingText.h"
#include "sports/tennis/Opponent.h"
#include "sports/tennis/PowerupBallSpawner.h"
#include "sports/tennis/TennisBall.h"
#include "sports/tennis/TennisFigures.h"
#include "sports/tennis/TennisGameManager.h"
#include "sports/tennis/TennisPlayer.h"
#include "platform/core/Templates.h"
#include "sports/tennis/FingerTrail.h"
#include "sports/tennis/LoadCharacters.h"
#include "sports/tennis/RandomPitch.h"
#include "sports/tennis/RotateReferee.h"
#include "sports/tennis/TennisTarget.h"
#include "sports/tennis/TennisTemplates.h"
#include "sports/tennis/VisitorSpawner.h"

namespace tennis {
namespace {

using hub::CanvasKit;
using hub::CasualStage;
using sv::Color;
using sv::PrimitiveType;
using sv::Vector3;
using L = CourtLayout;

const Color kSky{0.55f, 0.75f, 0.95f};
const Color kLine = Color::white();
constexpr float kCameraHeight = 4.0f;
constexpr float kCameraDistance = 4.6f;
// The umpire sits 1.5 outside the sideline on the positive x side.
constexpr float kRefereeX = L::kHalfWidth + 1.5f;

// `at` is the centre of the block, so something resting on the floor needs half its height as y.
sv::GameObject& Block(const std::string& name, const Vector3& at, const Vector3& size,
                      const Color& color, sv::Transform* parent = nullptr) {
  return CasualStage::Shape(PrimitiveType::Cube, name, parent, at, size, color);
}

// The object must have a mesh renderer; the result of the lookup is used unchecked.
sv::MaterialPtr MaterialOf(sv::GameObject& object) {
  return object.GetComponent<sv::MeshRenderer>()->material();
}

// An invisible trigger box of the court.
void Volume(const std::string& name, const Vector3& at, const Vector3& size,
            TennisGameManager& manager, bool net) {
  // `at` is the centre of the box here too. The `net` flag is how the shared CourtTrigger
  // component tells the net's volume from those of the court halves.
  auto& volume = *sv::GameObject::Create(name);
  volume.transform()->SetPosition(at);
  volume.AddComponent<sv::BoxCollider>()->SetSize(size);
  volume.GetComponent<sv::BoxCollider>()->SetIsTrigger(true);
  auto& trigger = *volume.AddComponent<CourtTrigger>();
  trigger.manager = &manager;
  trigger.net = net;
}

void MakeLines() {
  constexpr float w = 0.06f, y = 0.016f;
  for (float z : {-L::kBaseline, L::kBaseline}) {
    // The extra w adds half a line width at both ends, so the baselines reach the outer edges of
    // the sidelines and close the corners.
    Block("Baseline", {0, y, z}, {2 * L::kHalfWidth + w, 0.004f, w}, kLine);
  }
  for (float x : {-L::kHalfWidth, L::kHalfWidth}) {
    Block("Sideline", {x, y, 0}, {w, 0.004f, 2 * L::kBaseline}, kLine);
  }
  for (float z : {-2.0f, 2.0f}) Block("ServiceLine", {0, y, z}, {2 * L::kHalfWidth, 0.004f, w}, kLine);
  // Four units long, so it runs from z = -2 to z = 2 and joins the two service lines.
  Block("CentreLine", {0, y, 0}, {w, 0.004f, 4}, kLine);
}

// The floor the ball bounces on (tagged "Ground"), the court on it and the stadium around.
void MakeCourt(TennisGameManager& manager) {
  // Centred at -0.1 with a thickness of 0.2, which puts the top of the floor at y = 0, the level
  // the other heights here are measured from.
  auto& ground = Block("Ground", {0, -0.1f, 0}, {40, 0.2f, 40}, {0.3f, 0.55f, 0.3f});
  // The ball ignores collisions with objects that lack this tag, so without it there would be no
  // bounce marks, no outs and no fire-ball hits.
  ground.SetTag(TennisBall::kGround);
  sv::PhysicMaterial floor;
  floor.bounciness = 0.7f;
  ground.AddComponent<sv::BoxCollider>()->SetMaterial(floor);
  manager.floor = MaterialOf(ground);
  // The coloured court extends 0.6 past the sidelines and 0.8 past the baselines. Its slab rises
  // from 0 to 0.012, resting on the ground.
  auto& court = Block("Court", {0, 0.006f, 0}, {2 * L::kHalfWidth + 1.2f, 0.012f, 2 * L::kBaseline + 1.6f},
                      {0.2f, 0.4f, 0.7f});
  manager.court = MaterialOf(court);
  MakeLines();
  auto& back = Block("Stadium", {0, 2, 9}, {24, 4, 0.5f}, {0.25f, 0.3f, 0.4f});
  manager.stadium = MaterialOf(back);
  // The back wall and both side walls use this one material object, so a colour change through
  // manager.stadium reaches all three.
  back.GetComponent<sv::MeshRenderer>()->SetSharedMaterial(manager.stadium);
  for (float x : {-7.5f, 7.5f}) {
    Block("StadiumSide", {x, 1.2f, 1}, {0.5f, 2.4f, 16}, {0.25f, 0.3f, 0.4f})
        .GetComponent<sv::MeshRenderer>()
        ->SetSharedMaterial(manager.stadium);
  }
}

void MakeNet(TennisGameManager& manager) {
  // Reaches 0.4 past the sideline at either end, where the posts stand.
  const float width = 2 * L::kHalfWidth + 0.8f;
  auto& net = Block("Net", {0, L::kNetHeight / 2, 0}, {width, L::kNetHeight, 0.03f},
                    {0.1f, 0.1f, 0.12f, 0.75f});
  // The net's colour has an alpha of 0.75, which shows only with a transparent shader.
  net.GetComponent<sv::MeshRenderer>()->material()->SetShader("Legacy Shaders/Transparent/Diffuse");
  net.AddComponent<sv::BoxCollider>();
  Block("NetBand", {0, L::kNetHeight, 0}, {width, 0.07f, 0.05f}, kLine);
  for (float x : {-width / 2, width / 2}) {
    CasualStage::Shape(PrimitiveType::Cylinder, "NetPost", nullptr, {x, 0.5f, 0}, {0.08f, 0.5f, 0.08f},
                       {0.85f, 0.85f, 0.85f});
  }
  // The solid net is 0.03 deep and this trigger 0.25, so it extends 0.11 further on both sides and
  // a ball enters it before it strikes the net.
  Volume("NetVolume", {0, L::kNetHeight / 2, 0}, {width, L::kNetHeight, 0.25f}, manager, true);
}

// A ball that comes down in either half ends the point for its last hitter; so does one that
// passes the player. A ball of the player beyond the far baseline is out by its ground contact.
void MakeCourtVolumes(TennisGameManager& manager) {
  // Used as the full height of both volumes; centring them at h / 2 sets their bottoms on the
  // floor.
  const float h = L::kCourtVolumeHeight;
  // Covers z from 0 to the far baseline and ends there, while its width of 40 also takes in balls
  // that come down wide of the sidelines.
  Volume("FarCourt", {0, h / 2, L::kBaseline / 2}, {40, h, L::kBaseline}, manager, false);
  // Covers z from -20 to 0, so it goes on behind the player.
  Volume("NearSide", {0, h / 2, -10}, {40, h, 20}, manager, false);
}

// Rows of seats in the stands behind the far baseline.
void MakeStands(VisitorSpawner& crowd) {
  crowd.visitor = {TennisTemplates::kVisitor};
  for (int row = 0; row < 3; ++row) {
    auto& seats = *sv::GameObject::Create("Row" + std::to_string(row));
    // Rows rise by 0.7 and recede by 0.8: y is 0.6, 1.3 and 2.0 while z is 6.3, 7.1 and 7.9.
    const float y = 0.6f + row * 0.7f, z = 6.3f + row * 0.8f;
    // The step's top is 0.35 below the seat points of its row.
    Block("Step", {0, y - 0.45f, z}, {14, 0.2f, 0.8f}, {0.5f, 0.52f, 0.58f});
    for (int seat = 0; seat < 14; ++seat) {
      auto& spot = *sv::GameObject::Create("Seat", seats.transform());
      // Even rows run from x = -6.5 to 6.5. The middle row is shifted by 0.5, to -6 to 7, so its
      // visitors stand in the gaps of the rows around it.
      spot.transform()->SetPosition({-6.5f + seat + (row % 2) * 0.5f, y, z});
    }
    // The spawner is given the row, and the seats are the row's children.
    crowd.rows.push_back(seats.transform());
  }
}

// The racket's sound, at a slightly different pitch each time.
sv::AudioSource& RacketSound(sv::GameObject& figure) {
  sv::AudioSource& sound = CasualStage::Sound(figure, "Sound/TennisRacketHit", false, false);
  // RandomPitch looks for an audio source on its own object when it starts, so it has to go on the
  // same figure as the sound.
  figure.AddComponent<RandomPitch>();
  return sound;
}

// The umpire on a high chair beside the net, turning to follow the ball.
void MakeReferee() {
  CasualStage::Shape(PrimitiveType::Cube, "RefereeChair", nullptr, {kRefereeX, 0.6f, 0},
                     {0.5f, 1.2f, 0.5f}, {0.3f, 0.3f, 0.35f});
  auto& referee = *sv::GameObject::Create("Referee");
  // The chair is 1.2 high and stands on the floor, so the umpire's root rests on its top.
  referee.transform()->SetPosition({kRefereeX, 1.2f, 0});
  // Placed on the root, so the body, head and cap below turn together as its children.
  referee.AddComponent<RotateReferee>();
  CasualStage::Shape(PrimitiveType::Capsule, "Body", referee.transform(), {0, 0.45f, 0},
                     {0.4f, 0.45f, 0.4f}, {0.15f, 0.2f, 0.35f});
  CasualStage::Shape(PrimitiveType::Sphere, "Head", referee.transform(), {0, 1.05f, 0},
                     {0.26f, 0.28f, 0.26f}, {0.9f, 0.75f, 0.6f});
  // Pushed 0.1 forward so that the peak shows which way the umpire is looking.
  CasualStage::Shape(PrimitiveType::Cube, "Cap", referee.transform(), {0, 1.2f, 0.1f},
                     {0.28f, 0.06f, 0.3f}, {0.9f, 0.9f, 0.9f});
}

// A trail of dots behind the finger.
void MakeFingerTrail(sv::Transform& canvas) {
  auto& trail = *canvas.gameObject()->AddComponent<FingerTrail>();
  for (int i = 0; i < 8; ++i) {
    // Dots shrink from 34 to 13 and fade from 0.7 to 0.21 along the trail. They are stored in that
    // order, so the first sprite is the largest and most opaque.
    const float size = 34.0f - i * 3;
    auto& dot = CanvasKit::Box("TrailDot" + std::to_string(i), canvas, {size, size});
    CanvasKit::Fill(dot, {1, 1, 1, 0.7f - i * 0.07f}, false);
    trail.sprites.push_back(dot.transform());
  }
}

// A figure that runs about on a root object that keeps its axes, built at the origin: the
// loader places the copy.
template <class F>
F& MakeFigure(sv::GameObject& root, const std::string& name, const TennisFigures::Look& look,
              float yaw, sv::Transform*& racket) {
  // The yaw goes to the body alone. The root keeps the court's axes, so an opponent turned by 180
  // degrees still has the player's side along its local -z, which the offsets in MakeOpponent and
  // MakeTarget rely on. `racket` is filled in by this call.
  sv::Figure& figure = TennisFigures::Make(name + "Body", look, {0, 0, 0}, yaw,
                                           std::is_same_v<F, TennisPlayer>, racket);
  figure.transform()->SetParent(root.transform());
  // F must offer `body`, `anim` and `head`, which both figure classes do.
  auto& self = *root.AddComponent<F>();
  self.body = figure.transform();
  self.anim = figure.gameObject()->GetComponent<sv::Animation>();
  self.head = figure.bone(sv::FigureBone::Head);
  return self;
}

void MakeOpponent(sv::GameObject& root) {
  sv::Transform* racket = nullptr;
  auto& opponent = MakeFigure<Opponent>(root, "Opponent", TennisFigures::OpponentLook(), 180, racket);
  opponent.speed = 2.8f;
  opponent.force = 10;
  opponent.upForce = 6;
  auto& reach = *opponent.gameObject()->AddComponent<sv::BoxCollider>();
  reach.SetIsTrigger(true);
  // The box spans z from -kOpponentReachDepth, towards the player, to 0.5 behind the opponent: its
  // centre is half the depth back from the front edge. In height it starts at kOpponentReachFloor
  // and covers 3.2 above that.
  const float depth = L::kOpponentReachDepth + 0.5f;
  reach.SetCenter({0, L::kOpponentReachFloor + 1.6f, -L::kOpponentReachDepth + depth / 2});
  reach.SetSize({6, 3.2f, depth});
  // A kinematic body takes part in trigger contacts, but gravity and impacts do not move it.
  opponent.gameObject()->AddComponent<sv::Rigidbody>()->SetIsKinematic(true);
  auto& serve = *sv::GameObject::Create("ServePoint", opponent.transform());
  // A local offset: 1.5 up and 1.2 from the opponent towards the net.
  serve.transform()->SetLocalPosition({0, 1.5f, -1.2f});
  opponent.servePoint = serve.transform();
  opponent.hitAudio = &RacketSound(*opponent.gameObject());
}

void MakePlayer(sv::GameObject& root) {
  sv::Transform* racket = nullptr;
  auto& player = MakeFigure<TennisPlayer>(root, "Player", TennisFigures::PlayerLook(), 0, racket);
  // The player keeps its racket's transform; the opponent's maker has no use for its own and drops
  // it.
  player.racket = racket;
  player.force = 6;
  player.upForce = 9;
  player.ballRange = 1.8f;
  auto& ring = CasualStage::Shape(PrimitiveType::Cylinder, "RangeCircle", player.transform(),
                                  {0, 0.02f, 0}, {1.3f, 0.004f, 1.3f}, {1, 0.9f, 0.2f, 0.6f});
  // The ring's alpha of 0.6 needs a transparent shader, as the net does.
  ring.GetComponent<sv::MeshRenderer>()->material()->SetShader("Legacy Shaders/Transparent/Diffuse");
  player.rangeCircle = &ring;
  player.hitAudio = &RacketSound(*player.gameObject());
  // The fire sound gets a child object of its own, so that the racket's source stays the one
  // RandomPitch finds on the root.
  auto& fire = *sv::GameObject::Create("FireSound", player.transform());
  player.fireBallAudio = &CasualStage::Sound(fire, "Sound/TennisFireNoise", false, false);
}

// The bonus round's target: a round board of red and white rings on the opponent's chest,
// facing the player.
void MakeTarget(sv::GameObject& opponent) {
  auto& board = *sv::GameObject::Create("Target", opponent.transform());
  // Negative z is the player's side, so the board hangs in front of the chest.
  board.transform()->SetLocalPosition({0, 1.2f, -0.25f});
  const Color rings[] = {{0.85f, 0.1f, 0.1f}, Color::white(), {0.85f, 0.1f, 0.1f}};
  for (int i = 0; i < 3; ++i) {
    // Widths are 0.6, 0.41 and 0.22. Each smaller disc sits 0.02 nearer the player than the one
    // before, so it is not hidden by it, and the 90 degree turn about x points the flat faces
    // along z.
    const float width = 0.6f - i * 0.19f;
    CasualStage::Shape(PrimitiveType::Cylinder, "Ring" + std::to_string(i), board.transform(),
                       {0, 0, -0.02f * i}, {width, 0.02f, width}, rings[i], {90, 0, 0});
  }
  board.AddComponent<TennisTarget>()->brokenTarget = {TennisTemplates::kBrokenTarget};
}

// Makes a label with a fixed box of 240 by 70. Despite the name it can go anywhere on the canvas.
sv::Text& Corner(const std::string& name, sv::Transform& canvas, const std::string& text,
                 sv::Vector2 at, int size) {
  return CasualStage::Hint(name, canvas, text, {240, 70}, at, size);
}

// The element must have a RectTransform; it is used unchecked.
void PinTo(sv::GameObject& element, sv::Vector2 anchor) {
  CanvasKit::Pin(*element.GetComponent<sv::RectTransform>(), anchor);
}

// Sound and vibration buttons with the strike-through marks the manager shows when off.
void MakeButtons(sv::Transform& canvas, TennisGameManager& manager) {
  const Color dark{0.1f, 0.12f, 0.2f, 0.8f};
  // The last argument names the manager method the button calls, so renaming such a method means
  // changing the string here as well.
  auto& pauseButton =
      CanvasKit::MakeButton("PauseButton", canvas, "II", dark, {84, 64}, {218, 230}, manager, "Pause");
  auto& sound = CanvasKit::MakeButton("SoundButton", canvas, "SND", dark, {84, 64}, {218, 156},
                                      manager, "SoundButton");
  auto& vibrate = CanvasKit::MakeButton("VibrateButton", canvas, "VIB", dark, {84, 64},
                                        {218, 82}, manager, "VibrationButton");
  // Gives both toggles a red bar at 45 degrees and stores it in audioLine for the sound button and
  // in vibrateLine for the other.
  for (auto* button : {&sound, &vibrate}) {
    auto& line = CanvasKit::Box("Line", *button->transform(), {70, 8});
    line.transform()->SetLocalEulerAngles({0, 0, 45});
    CanvasKit::Fill(line, {0.95f, 0.15f, 0.15f}, false);
    (button == &sound ? manager.audioLine : manager.vibrateLine) = line.gameObject();
  }
  auto& players = CanvasKit::MakeButton("CharacterButton", canvas, "PLAYERS", dark, {150, 60},
                                        {-190, 300}, manager, "CharacterSelection");
  // In a landscape window the buttons keep to the window's sides, off the court.
  for (auto* button : {&pauseButton, &sound, &vibrate}) PinTo(*button->gameObject(), {1, 0.5f});
  PinTo(*players.gameObject(), {0, 1});
  auto& pause = CanvasKit::Cover("PausePanel", canvas);
  CanvasKit::Fill(pause, {0, 0, 0, 0.6f}, true);
  CasualStage::Hint("Paused", *pause.transform(), "PAUSED", {400, 100}, {0, 120}, 64);
  // Resume calls the same manager method as the pause button.
  CanvasKit::MakeButton("ResumeButton", *pause.transform(), "RESUME", {0.2f, 0.6f, 0.3f},
                        {240, 80}, {0, -20}, manager, "Pause");
  // The panel is hidden only once its children are in place; the match begins unpaused.
  pause.gameObject()->SetActive(false);
  manager.pausePanel = pause.gameObject();
}

// `player` is the loader, not the figure: the player is built later from its template, so the
// widgets meant for play are stored in the loader.
void MakeCanvas(TennisGameManager& manager, LoadCharacters& player) {
  sv::Transform& canvas = CasualStage::Canvas();
  manager.canvas = canvas.gameObject();
  auto& scores = *CanvasKit::Box("ScoreTexts", canvas, {520, 90}, {0, -300}).gameObject();
  CanvasKit::Fill(*scores.GetComponent<sv::RectTransform>(), {0, 0, 0, 0.45f}, false);
  Corner("YouCaption", *scores.transform(), "YOU", {-190, 0}, 30);
  manager.playerPointsLabel = &Corner("PlayerPoints", *scores.transform(), "0", {-80, 0}, 56);
  manager.opponentPointsLabel = &Corner("OpponentPoints", *scores.transform(), "0", {80, 0}, 56);
  Corner("CpuCaption", *scores.transform(), "CPU", {190, 0}, 30);
  player.scoreTexts = &scores;
  auto& bar = CasualStage::Gauge("PowerBar", canvas, {40, 320}, {-228, 0}, 1,
                                 sv::Slider::Direction::BottomToTop, {1, 0.75f, 0.1f});
  PinTo(*bar.gameObject(), {0, 0.5f});
  // The loader keeps both the bar's object, which can be shown or hidden, and the slider itself,
  // which carries the fill.
  player.indicator = bar.gameObject();
  player.indicatorFill = &bar;
  player.maxFlash = Corner("Max", canvas, "MAX!", {-200, 190}, 34).gameObject();
  PinTo(*player.maxFlash, {0, 0.5f});
  player.startPanel = CasualStage::Hint("StartPanel", canvas, "TOUCH, THEN SWIPE UP TO SERVE",
                                        {520, 50}, {0, -370}, 26).gameObject();
  player.gamePanel = CasualStage::Hint("GamePanel", canvas, "SWIPE LEFT OR RIGHT TO AIM",
                                       {520, 40}, {0, -400}, 20).gameObject();
  player.swipeLabel = Corner("SwipeLabel", canvas, "SWIPE!", {0, -170}, 48).gameObject();
  player.diamondEffect = Corner("DiamondEffect", canvas, "+1 DIAMOND", {0, 150}, 40).gameObject();
  // The swipe label and the diamond notice start hidden, and so do the praise, the countdown and
  // the match point label further down.
  player.swipeLabel->SetActive(false);
  player.diamondEffect->SetActive(false);
  auto& praise = *canvas.gameObject()->AddComponent<EncouragingText>();
  // The tiers are listed with their last values rising: 0.2, 0.6 and 0.95. The middle tier has two
  // texts, the others one.
  praise.states = {{{"GOOD"}, {0.85f, 0.95f, 1}, 0.2f},
                   {{"GREAT!", "SUPER!"}, {1, 0.85f, 0.2f}, 0.6f},
                   {{"PERFECT!"}, {1, 0.45f, 0.1f}, 0.95f}};
  praise.label = &Corner("Praise", canvas, "", {0, 60}, 64);
  praise.label->gameObject()->SetActive(false);
  player.encouragingTexts = &praise;
  manager.countDown = &Corner("CountDown", canvas, "3", {0, 120}, 110);
  manager.countDown->gameObject()->SetActive(false);
  manager.matchPoint = Corner("MatchPoint", canvas, "MATCH POINT", {0, 220}, 48).gameObject();
  manager.matchPoint->SetActive(false);
  manager.characterAvailableIcon = Corner("CharacterHint", canvas, "NEW PLAYER!", {-160, 255}, 22)
                                       .gameObject();
  MakeButtons(canvas, manager);
  MakeFingerTrail(canvas);
}

// All three sources are made for one object, so a lookup by type could not tell them apart; the
// manager keeps a reference to each.
void MakeSounds(TennisGameManager& manager) {
  auto& sounds = *sv::GameObject::Create("MatchSounds");
  manager.scorePointAudio = &CasualStage::Sound(sounds, "Sound/TennisPointTune", false, false);
  manager.losePointAudio = &CasualStage::Sound(sounds, "Sound/TennisLoseTone", false, false);
  manager.matchPointAudio = &CasualStage::Sound(sounds, "Sound/TennisMatchPointTune", false, false);
}

// An empty object that only marks a place, for components that take a transform as a position.
sv::Transform& Point(const std::string& name, const Vector3& at) {
  auto& point = *sv::GameObject::Create(name);
  point.transform()->SetPosition(at);
  return *point.transform();
}

CameraMovement& MakeCamera() {
  // Starts 4.6 behind the player's place and 4 above the floor, the same height and distance the
  // follow component is given below.
  sv::Camera& camera = CasualStage::View({0, kCameraHeight, L::kPlayerZ - kCameraDistance}, {0, 0, 1.2f}, 60, kSky);
  auto& follow = *camera.gameObject()->AddComponent<CameraMovement>();
  follow.height = kCameraHeight;
  follow.distance = kCameraDistance;
  // Starts disabled, so the camera holds this opening view until the component is switched on.
  follow.SetEnabled(false);
  return follow;
}

// The figures come from their templates when the scene wakes, at their places on the court.
LoadCharacters& MakeLoader(TennisGameManager& manager) {
  auto& loader = *sv::GameObject::Create("LoadCharacters")->AddComponent<LoadCharacters>();
  loader.manager = &manager;
  loader.playerPosition = &Point("PlayerPosition", {0, 0, L::kPlayerZ});
  loader.opponentPosition = &Point("OpponentPosition", {0, 0, L::kOpponentZ});
  // Copied from the manager at this moment, so manager.cameraMovement must already be set; Build
  // makes the camera first for this reason.
  loader.cameraMovement = manager.cameraMovement;
  return loader;
}

void MakePowerups(TennisGameManager& manager) {
  auto& spawner = *sv::GameObject::Create("PowerupSpawner");
  // Over the opponent's side of the net, where the player's shots pass before the opponent
  // can reach them.
  spawner.transform()->SetPosition({0, 1.7f, 0.4f});
  auto& powerups = *spawner.AddComponent<PowerupBallSpawner>();
  powerups.powerup = {TennisTemplates::kPowerup};
  // Measured from the spawner at x = 0, so power-ups appear between x = -1.8 and 1.8.
  powerups.range = 1.8f;
  manager.powerups = &powerups;
}

void MakeConfetti(TennisGameManager& manager) {
  const Color colors[] = {{1, 0.3f, 0.3f}, {1, 0.85f, 0.2f}, {0.3f, 0.8f, 1}, {0.5f, 1, 0.4f}};
  for (int i = 0; i < 4; ++i) {
    // The pieces stand at x = -1.5, -0.5, 0.5 and 1.5, with heights alternating between 2.2 and
    // 2.6.
    auto& piece = CasualStage::Shape(PrimitiveType::Sphere, "Confetti", nullptr,
                                     {-1.5f + i, 2.2f + (i % 2) * 0.4f, -1.2f}, {0.18f, 0.18f, 0.18f},
                                     colors[i]);
    manager.confetti.push_back(&piece);
  }
}

}  // namespace

void TennisCourtScene::Register() {
  TennisTemplates::Register();
  RegisterFigures();
  sv::SceneManager::Register({kGame, kName, &TennisCourtScene::Build});
  hub::HandOffs::Register(kGame, TennisGameManager::instance, &TennisGameManager::next);
}

void TennisCourtScene::RegisterFigures() {
  sv::Templates::Register(LoadCharacters::kPlayerPrefab, MakePlayer);
  sv::Templates::Register(LoadCharacters::kOpponentPrefab, MakeOpponent);
  // The bonus opponent is the ordinary one with a target board added to the same root, so changes
  // to MakeOpponent affect both.
  sv::Templates::Register(LoadCharacters::kBonusOpponentPrefab, [](sv::GameObject& root) {
    MakeOpponent(root);
    MakeTarget(root);
  });
}

void TennisCourtScene::Build(sv::Scene&) {
  hub::MainCanvasScript& chain = hub::ChainCanvas::Add(kGame);
  auto& manager = *sv::GameObject::Create("TennisGameManager")->AddComponent<TennisGameManager>();
  manager.currentscene = kGame - 1;
  manager.ball = {TennisTemplates::kBall};
  // A scheme lists the ground, the stadium and the court in that order. The first one repeats the
  // colours MakeCourt builds with, so keep the two in step.
  manager.colorSchemes = {{{0.3f, 0.55f, 0.3f}, {0.25f, 0.3f, 0.4f}, {0.2f, 0.4f, 0.7f}},
                          {{0.72f, 0.42f, 0.28f}, {0.3f, 0.25f, 0.22f}, {0.78f, 0.38f, 0.22f}},
                          {{0.28f, 0.5f, 0.45f}, {0.22f, 0.26f, 0.34f}, {0.25f, 0.55f, 0.35f}}};
  MakeCourt(manager);
  MakeNet(manager);
  MakeCourtVolumes(manager);
  auto& crowd = *sv::GameObject::Create("Visitors")->AddComponent<VisitorSpawner>();
  MakeStands(crowd);
  manager.visitors = &crowd;
  manager.cameraMovement = &MakeCamera();
  MakeReferee();
  LoadCharacters& loader = MakeLoader(manager);
  // The serve spots come from CourtLayout, as do the figures' places, so the layout can be changed
  // there without touching these lines.
  manager.spawnPos = &Point("SpawnPos", L::ServeSpot());
  manager.opponentSpawnPos = &Point("OpponentSpawnPos", L::OpponentServeSpot());
  manager.scoreCamTarget = &Point("ScoreCamTarget", {0, 0.3f, -1});
  MakePowerups(manager);
  MakeConfetti(manager);
  MakeCanvas(manager, loader);
  MakeSounds(manager);
  CasualStage::Celebration(chain, {0, 1.5f, -1});
}

}  // namespace tennis
