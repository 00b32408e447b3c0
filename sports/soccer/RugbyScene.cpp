/*
 * Builds two developer scenes in code, the rugby kick and the aiming drill, and registers them by
 * name. Both use the same kicker figure, whose animator waits for the trigger "Go", and the same
 * ball in his hands. Build wires figure, held ball and flying ball into the kicker component,
 * which swaps the two balls during a kick. BuildAim wires camera, marker and figure into the
 * aiming component.
 */
#include "sports/soccer/RugbyScene.h"

#include <memory>
#include <string>

#include "hub/CanvasKit.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/figure/ClipLibrary.h"
#include "platform/figure/Figure.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "sports/soccer/DemoShoot.h"
#include "sports/soccer/GoalDetermine.h"
#include "sports/soccer/LoadScene.h"
#include "sports/soccer/NFLShoot.h"
#include "sports/soccer/RugbyManager.h"
#include "sports/soccer/RugbyTurns.h"
#include "sports/soccer/RunAfter.h"
#include "sports/soccer/ShootAI.h"
#include "sports/soccer/SoccerStage.h"

namespace soccer {
namespace {

using hub::CanvasKit;
using hub::CasualStage;
using sv::Color;
using sv::PrimitiveType;

const Color kSky{0.45f, 0.68f, 0.92f};
const Color kKit{0.1f, 0.35f, 0.75f};
const Color kLeather{0.55f, 0.3f, 0.15f};
const Color kBlue{0.2f, 0.45f, 0.85f, 1};
constexpr int kKicks = 7;

// Standing until the trigger "Go", then one swing of the arm, and standing again.
std::shared_ptr<const sv::AnimatorController> KickerController() {
  // The controller is built on the first call and shared by every kicker after that.
  static const std::shared_ptr<const sv::AnimatorController> controller = [] {
    auto made = std::make_shared<sv::AnimatorController>("Kicker");
    made->AddParameter("Go", sv::AnimatorParameterType::Trigger);
    made->AddState("Idle", sv::ClipLibrary::Get(sv::ClipLibrary::kIdle));
    // Without looping, the throw plays once and reaches the end that the transition back to "Idle"
    // waits for.
    made->AddState("Go", sv::ClipLibrary::Get(sv::ClipLibrary::kThrow)).loop = false;
    made->AddTransition("Idle", "Go").If("Go").Duration(0.1f);
    // An exit time of 1 lets the whole throw play before the 0.2 second blend back to standing.
    made->AddTransition("Go", "Idle").ExitTime(1).Duration(0.2f);
    return made;
  }();
  return controller;
}

// The figure that kicks or throws, on an animator with the trigger "Go".
sv::GameObject& MakeKicker(const sv::Vector3& at) {
  sv::Figure& figure = SoccerStage::MakePlayer("Player", at, kKit, "Untagged");
  figure.transform()->SetEulerAngles({});
  // The figure's own Animation is switched off so that only the Animator added below poses him.
  figure.gameObject()->GetComponent<sv::Animation>()->SetEnabled(false);
  // The ball lies at his feet: his body must not push it.
  figure.transform()->Find("Body")->gameObject()->SetActive(false);
  figure.gameObject()->AddComponent<sv::Animator>()->SetController(KickerController());
  return *figure.gameObject();
}

// The ball held against the kicker's chest.
sv::GameObject& MakeHeldBall(sv::GameObject& kicker) {
  // The ball is a child of the kicker, so it moves with him and the offsets are relative to him.
  return CasualStage::Shape(PrimitiveType::Sphere, "BallInHands", kicker.transform(),
                            {0, 1.15f, 0.3f}, {0.2f, 0.2f, 0.3f}, kLeather);
}

void MakeButtons(sv::Transform& canvas) {
  auto& next = *sv::GameObject::Create("LoadScene")->AddComponent<LoadScene>();
  // With 7 here, NEXT loads build index 8 and SKIP loads 9.
  next.currentScene = RugbyScene::kCurrentScene;
  CanvasKit::MakeButton("NextButton", canvas, "NEXT", kBlue, {170, 64}, {-160, 420}, next,
                        "LoadSceneName");
  CanvasKit::MakeButton("SkipButton", canvas, "SKIP", kBlue, {170, 64}, {160, 420}, next,
                        "Loadobj");
}

}  // namespace

void RugbyScene::Register() {
  sv::SceneManager::Register({-1, kName, &RugbyScene::Build});
  sv::SceneManager::Register({-1, kAimName, &RugbyScene::BuildAim});
}

void RugbyScene::Build(sv::Scene&) {
  // Without this object RugbyManager::Active() is false, and the kick would use the near spots and
  // skip the figure's swing.
  sv::GameObject::Create("RugbyManager")->AddComponent<RugbyManager>();
  GoalDetermine& judge = SoccerStage::MakeKickingField({0, 1.7f, -30}, kSky);
  SoccerStage::MakeKeeper();
  ShootAI& kicker = SoccerStage::MakeBall(kKicks);
  // The judge is given the ball's transform here, since the field is made before the ball exists.
  judge._ball = kicker.transform();
  // A depth of 25 lies about midway in the rugby range of 20.1 to 30.1 from which the ball's spot
  // is drawn.
  sv::GameObject& figure = MakeKicker({0, 0, -25});
  kicker.Player = &figure;
  // `temp` is the ball in the hands and `temp2` the one that flies. A kick hides the first and
  // shows the second 0.3 seconds in, and the swap is undone after 2 seconds.
  kicker.temp = &MakeHeldBall(figure);
  kicker.temp2 = kicker.gameObject();
  // The ball is in his hands until he kicks it.
  for (sv::Renderer* look : kicker.gameObject()->GetComponentsInChildren<sv::Renderer>()) {
    // Only the renderers go off, so the ball's object stays active and its components keep working
    // while it is unseen.
    look->SetEnabled(false);
  }
  auto& turns = *sv::GameObject::Create("DemoShoot");
  turns.AddComponent<DemoShoot>();
  turns.AddComponent<AutoResetAfterShootFinish>();
  // This takes the touch away at the kick, which also starts the figure's swing and the ball swap.
  turns.AddComponent<RugbyTurns>();
  sv::Transform& canvas = CasualStage::Canvas();
  CasualStage::Hint("Hint", canvas, "SWIPE UP TO KICK", {520, 44}, {0, -420}, 30);
  MakeButtons(canvas);
}

void RugbyScene::BuildAim(sv::Scene&) {
  // The camera stands 4 units further from the goal than the figure at z = -10.
  sv::Camera& camera = CasualStage::View({0, 3, -14}, {0, 0, 0}, 50, kSky);
  SoccerStage::MakePitch();
  // The marker starts at x = 0 on the goal line. Dragging changes only its x, so its depth stays
  // 0.
  auto& target = CasualStage::Shape(PrimitiveType::Cylinder, "Target", nullptr, {0, 0.01f, 0},
                                    {0.8f, 0.005f, 0.8f}, {1, 0.85f, 0.2f});
  auto& aim = *sv::GameObject::Create("NFLShoot")->AddComponent<NFLShoot>();
  aim._mainCam = &camera;
  aim.Target = &target;
  aim.Player = &MakeKicker({0, 0, -10});
  // The aiming component is not given this ball, so it stays in the figure's hands through the
  // throw.
  MakeHeldBall(*aim.Player);
  CasualStage::Hint("Hint", CasualStage::Canvas(), "DRAG TO AIM, LET GO TO THROW", {520, 44},
                    {0, -420}, 30);
}

}  // namespace soccer
