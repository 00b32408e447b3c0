/*
 * Builds the shoot-out scene in code. Register() hands Build() to the scene system; Build() makes
 * the pitch, goal, keeper, wall and ball, then the components that judge, film, replay and score
 * the kicks. The parts are joined by filling each other's public fields, so an object has to exist
 * before it is wired: the judge before the goal and its areas, the keeper before its recorder, and
 * the match, panel and kicker before the canvas.
 */
#include "sports/soccer/ShootOutScene.h"

#include <string>

#include "hub/CanvasKit.h"
#include "hub/ChainCanvas.h"
#include "hub/HandOffs.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationState.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/figure/ClipLibrary.h"
#include "platform/figure/Figure.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sports/soccer/BallTarget.h"
#include "sports/soccer/CameraManager.h"
#include "sports/soccer/GKHorizontalFlyDebug.h"
#include "sports/soccer/GoalDetermine.h"
#include "sports/soccer/GoalKeeper.h"
#include "sports/soccer/GoalKeeperClone.h"
#include "sports/soccer/GoalKeeperLevel.h"
#include "sports/soccer/GoalKeeperRecord.h"
#include "sports/soccer/GoalKeeperRootMotion.h"
#include "sports/soccer/MainMenuManager.h"
#include "sports/soccer/MyMultiSelection.h"
#include "sports/soccer/ShootAI.h"
#include "sports/soccer/ShootOutTuning.h"
#include "sports/soccer/ShootRecord.h"
#include "sports/soccer/SimpleMatchLogic.h"
#include "sports/soccer/SimpleSoundLogic.h"
#include "sports/soccer/SlowMotion.h"
#include "sports/soccer/SoccerStage.h"
#include "sports/soccer/SoundManager.h"
#include "sports/soccer/SwitchCamera.h"

namespace soccer {
namespace {

using hub::CanvasKit;
using hub::CasualStage;
using sv::Color;
using sv::Vector3;

const Color kSky{0.5f, 0.62f, 0.85f};
const Color kPanel{0, 0, 0, 0.55f};
const Color kMoveButton{0.15f, 0.45f, 0.85f};
constexpr float kHandRadius = 0.16f;
constexpr float kParry = 0.6f;
constexpr float kCornerWidth = 1.2f;
constexpr float kTopStrip = 0.7f;
const Color kFlash{1, 0.85f, 0.2f, 0.35f};
// A kick crosses the box in well under a second: the keeper's dives are played fast to match.
constexpr float kDiveSpeed = 4;

// Adds the side dive and the centre catch under GoalKeeper's state names. The keeper and its
// double both get them here, so the two play the same moves at the same pace. ClampForever holds
// the last pose, so the figure stays stretched out when a clip ends; at speed 4 a clip of one
// second is over in a quarter of a second.
void AddDives(sv::Animation& clips) {
  const auto dive = [&](std::string_view clip, const char* state) {
    sv::AnimationState& played = clips.AddClip(sv::ClipLibrary::Get(clip), state);
    played.wrapMode = sv::WrapMode::ClampForever;
    played.speed = kDiveSpeed;
  };
  dive(sv::ClipLibrary::kDive, GoalKeeper::kSave);
  dive(sv::ClipLibrary::kCatchHigh, GoalKeeper::kSaveCenter);
}

// The keeper's unseen double under the pitch, turned to the side as the keeper is in a dive.
void MakeClone(const sv::Figure& keeper) {
  // Made from the keeper's own shape, so its hands reach as far in the same clip.
  sv::Figure& figure = sv::Figure::Create("GoalKeeperClone", keeper.shape());
  figure.transform()->SetPosition({0, -20, 0});
  figure.transform()->SetEulerAngles({0, 90, 0});
  // Only the renderers go off: the object stays active, so its clips can still move the grip
  // points handed to the clone below.
  for (auto* drawn : figure.gameObject()->GetComponentsInChildren<sv::Renderer>()) {
    drawn->SetEnabled(false);
  }
  auto& clips = *figure.gameObject()->AddComponent<sv::Animation>();
  clips.playAutomatically = false;
  AddDives(clips);
  auto& clone = *figure.gameObject()->AddComponent<GoalKeeperClone>();
  clone._pointLeft = figure.point(sv::FigurePoint::GripL);
  clone._pointRight = figure.point(sv::FigurePoint::GripR);
}

// The keeper of the shoot-out: it reads shots, dives with its hands out and walks on the
// buttons; its hands stop the ball.
sv::GameObject& MakeKeeper() {
  // Relies on the stage's keeper bringing an Animation, a Figure and a child named Body with a
  // collider.
  sv::GameObject& keeper = SoccerStage::MakeKeeper();
  AddDives(*keeper.GetComponent<sv::Animation>());
  keeper.AddComponent<GoalKeeperRootMotion>();
  keeper.AddComponent<GoalKeeperLevel>();
  MakeClone(*keeper.GetComponent<sv::Figure>());
  // A ball the keeper gets to is parried back out, not stopped dead to trickle over the line.
  sv::PhysicMaterial parry;
  parry.bounciness = kParry;
  // Maximum takes the livelier of the two surfaces in a contact, so the parry has at least this
  // bounciness whatever the ball's own material is.
  parry.bounceCombine = sv::PhysicMaterialCombine::Maximum;
  keeper.transform()->Find("Body")->gameObject()->GetComponent<sv::Collider>()->SetMaterial(parry);
  auto& figure = *keeper.GetComponent<sv::Figure>();
  for (sv::FigurePoint hand : {sv::FigurePoint::GripL, sv::FigurePoint::GripR}) {
    // Hung on the grip point with no offset, so the sphere follows the hand through a dive.
    auto& glove = *sv::GameObject::Create("Glove", figure.point(hand));
    glove.transform()->SetLocalPosition({});
    auto& collider = *glove.AddComponent<sv::SphereCollider>();
    collider.SetRadius(kHandRadius);
    collider.SetMaterial(parry);
    glove.SetTag("Player");
  }
  return keeper;
}

// The scoring areas of the goal mouth (a strip under the bar, a strip by each post, the two top
// corners), each an unseen box through the net's depth the judge reads, with its light: a
// see-through pane in the mouth that flashes with a goal.
void MakeAreas(GoalDetermine& judge) {
  constexpr float kHalf = SoccerStage::kHalfGoal, kTop = SoccerStage::kGoalHeight;
  constexpr float kNetDepth = SoccerStage::kNetDepth;
  // The inner edge of the post strips and the lower edge of the top strip. For a half goal of 3.5
  // and a height of 2.5, say, they are 2.3 and 1.8: AreaRight then runs from x 2.3 to 3.5 and y 0
  // to 1.8, with its middle at (2.9, 0.9) and a size of 1.2 by 1.8. The open middle below the top
  // strip belongs to no area.
  constexpr float kInner = kHalf - kCornerWidth, kLow = kTop - kTopStrip;
  struct Spot {
    const char* name;
    float x0, x1, y0, y1;
    // These two references alias the judge's own fields, so the loop below wires the judge by
    // assigning to them, even though the table is const.
    sv::Ref<sv::Renderer>& area;
    sv::Ref<sv::Renderer>& effect;
  };
  const Spot spots[] = {
      {"AreaTop", -kInner, kInner, kLow, kTop, judge._areaTop, judge._effectTop},
      {"AreaLeft", -kHalf, -kInner, 0, kLow, judge._areaLeft, judge._effectLeft},
      {"AreaRight", kInner, kHalf, 0, kLow, judge._areaRight, judge._effectRight},
      {"AreaCornerLeft", -kHalf, -kInner, kLow, kTop, judge._areaCornerLeft,
       judge._effectCornerLeft},
      {"AreaCornerRight", kInner, kHalf, kLow, kTop, judge._areaCornerRight,
       judge._effectCornerRight},
  };
  for (const Spot& spot : spots) {
    const Vector3 middle{(spot.x0 + spot.x1) / 2, (spot.y0 + spot.y1) / 2, 0};
    const Vector3 size{spot.x1 - spot.x0, spot.y1 - spot.y0, 0};
    // Centred half the net's depth behind the goal plane, the box runs from z 0 to kNetDepth.
    auto& area = CasualStage::Shape(sv::PrimitiveType::Cube, spot.name, nullptr,
                                    middle + Vector3{0, 0, kNetDepth / 2},
                                    size + Vector3{0, 0, kNetDepth}, Color::white());
    spot.area = area.GetComponent<sv::MeshRenderer>();
    // Hides the box only and leaves its object active; the light is switched off as a whole
    // object.
    spot.area->SetEnabled(false);
    // The pane stands 0.05 behind the goal plane. A quad is flat, so the 1 added to its size just
    // keeps the z scale from being zero.
    auto& light = CasualStage::Shape(sv::PrimitiveType::Quad, std::string(spot.name) + "Flash",
                                     nullptr, middle + Vector3{0, 0, 0.05f}, size + Vector3{0, 0, 1},
                                     kFlash);
    SoccerStage::SeeThrough(light);
    spot.effect = light.GetComponent<sv::MeshRenderer>();
    light.SetActive(false);
  }
}

// The developer replays of the last kick, the ball's and the keeper's, and their controls.
void MakeRecorders(sv::GameObject& keeper) {
  auto& recorders = *sv::GameObject::Create("Recorders");
  recorders.AddComponent<ShootRecord>();
  auto& keeperRecord = *recorders.AddComponent<GoalKeeperRecord>();
  keeperRecord._transGK = keeper.transform();
  keeperRecord._animatorGK = keeper.GetComponent<sv::Animation>();
  const sv::Figure& figure = *keeper.GetComponent<sv::Figure>();
  using B = sv::FigureBone;
  keeperRecord.armLeft = {figure.bone(B::UpperArmL), figure.bone(B::ForearmL), figure.bone(B::HandL)};
  keeperRecord.armRight = {figure.bone(B::UpperArmR), figure.bone(B::ForearmR), figure.bone(B::HandR)};
}

// Wires the tracker to the ball, to an empty marker and to a plane half a unit on the pitch side
// of the goal line. The quarter turn about x lays the plane's y axis along z, so as a surface it
// stands upright across the ball's way. The kicker's _ball has to be set before this runs.
void MakeTarget(ShootAI& kicker) {
  auto& tracker = *sv::GameObject::Create("BallTargetGK")->AddComponent<BallTarget>();
  tracker._ball = kicker._ball;
  auto& marker = *sv::GameObject::Create("PredictedTarget");
  tracker._ballTarget = marker.transform();
  auto& plane = *sv::GameObject::Create("EndPoint");
  plane.transform()->SetPosition({0, 0, -0.5f});
  plane.transform()->SetEulerAngles({90, 0, 0});
  tracker._endPoint = plane.transform();
}

sv::Text& ScoreLine(const std::string& name, sv::Transform& board, const std::string& caption,
                    float x) {
  // The small caption goes above the large number in the same column. Only the number is returned,
  // since the caption never changes afterwards.
  CasualStage::Hint(name + "Caption", board, caption, {150, 30}, {x, 26}, 22);
  return CasualStage::Hint(name, board, "0", {150, 60}, {x, -14}, 48);
}

// The score board on top, the result box, the hint, and the two move buttons at the bottom.
void MakeCanvas(SimpleMatchLogic& match, GKHorizontalFlyDebug& panel, const ShootAI& kicker) {
  sv::Transform& canvas = CasualStage::Canvas();
  auto& board = CanvasKit::Box("ScoreBoard", canvas, {420, 110});
  // Anchored to the middle of the top edge, so the offset below is measured from there and the
  // board keeps its place on canvases of other heights.
  board.SetAnchors({0.5f, 1}, {0.5f, 1});
  board.SetAnchoredPosition({0, -160});
  CanvasKit::Fill(board, kPanel, false);
  match.textCountGoalMe = &ScoreLine("GoalsMe", *board.transform(), "YOU", -135);
  match.textCountTurn = &ScoreLine("Round", *board.transform(), "ROUND", 0);
  match.textCountGoalAI = &ScoreLine("GoalsAI", *board.transform(), "CPU", 135);
  auto& result = CanvasKit::Box("PanelResult", canvas, {360, 90}, {0, 150});
  CanvasKit::Fill(result, kPanel, false);
  match.textResult = &CasualStage::Hint("TextResult", *result.transform(), "", {340, 80}, {}, 50);
  match.panelResult = result.gameObject();
  panel.tutorial =
      &CasualStage::Hint("TutorialText", canvas, GKHorizontalFlyDebug::kKickHint, {520, 44},
                         {0, -230}, 28);
  // Makes one walk button. Its handlers are bound by name, so the press name and StopMove have to
  // match methods the panel offers. Pressing starts the walk and letting go ends it, so the keeper
  // walks while the button is held. The button starts hidden, and the panel keeps the returned
  // object.
  auto moveButton = [&](const char* name, const char* caption, float x, const char* press) {
    auto& box = CanvasKit::Box(name, canvas, {150, 110}, {x, -320});
    CanvasKit::Fill(box, kMoveButton, true);
    CanvasKit::Label(CanvasKit::Cover("Caption", *box.transform()), caption, 56, Color::white());
    auto& trigger = *box.gameObject()->AddComponent<sv::EventTrigger>();
    trigger.On(sv::EventTriggerType::PointerDown).Bind(panel, press);
    trigger.On(sv::EventTriggerType::PointerUp).Bind(panel, "StopMove");
    box.gameObject()->SetActive(false);
    return box.gameObject();
  };
  panel._buttonGKLeft = moveButton("ButtonGKLeft", "<", -170, "OnClick_GKMoveLeft");
  panel._buttonGKRight = moveButton("ButtonGKRight", ">", 170, "OnClick_GKMoveRight");
  ShootOutTuning::Make(canvas, kicker, panel);
}

}  // namespace

void ShootOutScene::Register() {
  sv::SceneManager::Register({kGame, kName, &ShootOutScene::Build});
  hub::HandOffs::Register(kGame, MainMenuManager::share, &MainMenuManager::next);
}

// Sets the opening state along with the objects: the front camera stays on, while the back camera,
// the kicker's figure, the success icon and the area lights start off.
void ShootOutScene::Build(sv::Scene&) {
  hub::MainCanvasScript& chain = hub::ChainCanvas::Add(kGame);
  sv::Camera& front = CasualStage::View({0, 1.7f, -23}, {0, 1, 0}, 40, kSky);
  auto& cameras = *sv::GameObject::Create("CameraManager")->AddComponent<CameraManager>();
  cameras._cameraMain = &front;
  cameras._camerasMain.emplace_back(&front);
  sv::Camera& back = CasualStage::View({0, 3, 8.4f}, {0, 0.8f, -10}, 75, kSky);
  SoccerStage::MakePitch();
  auto& judge = *sv::GameObject::Create("GoalDetermine")->AddComponent<GoalDetermine>();
  SoccerStage::MakeGoal(judge);
  MakeAreas(judge);
  // Found by name, so MakeGoal() has to have made the poles by now.
  judge._poleLeft = sv::GameObject::Find("PoleLeft")->transform();
  judge._poleRight = sv::GameObject::Find("PoleRight")->transform();
  auto& icon = CasualStage::Shape(sv::PrimitiveType::Quad, "GoalSuccessIcon", nullptr, {},
                                  {1, 1, 1}, Color::white());
  icon.GetComponent<sv::MeshRenderer>()->material()->SetShader("Unlit/Transparent");
  judge._successIcon = icon.GetComponent<sv::MeshRenderer>();
  icon.SetActive(false);
  sv::GameObject& keeper = MakeKeeper();
  SoccerStage::MakeWall();
  // kTurns counts one side's kicks, and both sides kick this ball: 5 rounds of two give 10.
  ShootAI& kicker = SoccerStage::MakeBall(ShootOutMatch::kTurns * 2);
  kicker._multiSelection = kicker.gameObject()->AddComponent<MyMultiSelection>();
  judge._ball = kicker.transform();
  MakeTarget(kicker);
  auto& views = *sv::GameObject::Create("SwitchCamera")->AddComponent<SwitchCamera>();
  views._cameraFront = front.gameObject();
  views._cameraBack = back.gameObject();
  views._keeper = keeper.GetComponent<sv::Figure>();
  views._kicker = &SoccerStage::MakeKicker(kicker);
  views._kicker->SetActive(false);
  back.gameObject()->SetActive(false);
  auto& slow = *sv::GameObject::Create("SlowMotion")->AddComponent<SlowMotion>();
  slow._ball = kicker.transform();
  sv::GameObject::Create("MainMenuManager")->AddComponent<MainMenuManager>()->currentscene =
      kGame - 1;
  auto& sounds = *sv::GameObject::Create("SoundManager");
  sounds.AddComponent<SoundManager>()->themeAtStart = SOUND_NAME::BG_Crowd;
  sounds.AddComponent<SimpleSoundLogic>();
  MakeRecorders(keeper);
  auto& match = *sv::GameObject::Create("SimpleMatchLogic")->AddComponent<SimpleMatchLogic>();
  auto& panel = *sv::GameObject::Create("GKHorizontalFlyDebug")->AddComponent<GKHorizontalFlyDebug>();
  MakeCanvas(match, panel, kicker);
  CasualStage::Celebration(chain, {0, 1.5f, 0.5f});
}

}  // namespace soccer
