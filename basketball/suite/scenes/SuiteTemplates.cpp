/*
 * Registers the builders behind the suite's template names: the ball, the thrower, the player, the
 * competitor and the single-player controller. A builder receives an empty root and adds
 * components and children to it whenever its template is created. Player and competitor share Arm
 * for ring and ball, while the thrower is a separate figure that the player's shooter knows only
 * by template name. The shooters look up scene objects by name, so the court and camera target
 * must exist before they are created.
 */
#include "basketball/suite/scenes/SuiteTemplates.h"

#include <memory>
#include <string_view>

#include "basketball/suite/court/BallCore.h"
#include "basketball/suite/court/BasketBall_ShootAI.h"
#include "basketball/suite/court/ShootTest.h"
#include "basketball/suite/court/SuiteCourt.h"
#include "basketball/suite/data/BasketBall_Ball.h"
#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/modes/ArcadeController.h"
#include "basketball/suite/modes/ChallengeController.h"
#include "basketball/suite/modes/FreeThrowController.h"
#include "basketball/suite/modes/ModelSelectController.h"
#include "basketball/suite/modes/NotMissController.h"
#include "basketball/suite/modes/ThreePointController.h"
#include "basketball/suite/modes/TimeAttackController.h"
#include "hub/ballpump/BallLooks.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/figure/ClipLibrary.h"
#include "platform/figure/Figure.h"
#include "platform/figure/FigureProps.h"
#include "platform/figure/PoseClip.h"

namespace suite {
namespace {

// The ball in the thrower's hand stands for the shooter's ball, which stays hidden until the
// launch; once the thrower lets go (it is no longer on a ball) the hand is empty.
class HeldBall : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "HeldBall";
  sv::Ref<sv::GameObject> held;

  // Checks the parent each frame after the ordinary updates. With no parent, or one without a
  // BallCore, the ball in the hand is hidden, and nothing here shows it again.
  void LateUpdate() override {
    sv::Transform* on = transform()->parent();
    if (held && !(on && on->gameObject()->GetComponent<BallCore>())) held->SetActive(false);
  }
};

// Both hands up with the ball over the head, where the camera behind the thrower sees it.
std::shared_ptr<sv::AnimationClip> HoldOverhead() {
  using B = sv::FigureBone;
  const sv::FigurePose hold = sv::ClipLibrary::Stand().With({{B::UpperArmR, {-165, 0, -12}},
                                                             {B::ForearmR, {-35, 0, 0}},
                                                             {B::UpperArmL, {-165, 0, 12}},
                                                             {B::ForearmL, {-35, 0, 0}}});
  // Both keys hold the same pose, so the looping clip keeps the figure perfectly still.
  return sv::PoseClip::Make("holdOverhead", {{0, hold}, {1, hold}}, sv::WrapMode::Loop);
}

// The thrower stands with its feet on the floor under the ball it holds overhead, still until
// "Throw" turns it to the throw.
void BuildThrower(sv::GameObject& root) {
  // The root hangs at launch height plus the figure's offset. Lowering the figure by that same sum
  // brings its feet to height 0, so a change to either constant needs no change here.
  const float feet = SuiteCourt::kLaunchHeight + ShootTest::kFigureOffset.y;
  sv::Figure& figure = sv::Figure::Create("Thrower", {SuiteTemplates::kThrowerHeight, 1.0f});
  figure.transform()->SetParent(root.transform(), false);
  figure.transform()->SetLocalPosition({0.1f, -feet, -0.2f});
  figure.Dress(sv::FigureKit::Colors({0.8f, 0.6f, 0.45f}, {0.15f, 0.1f, 0.05f},
                                     {0.9f, 0.45f, 0.1f}, {0.95f, 0.95f, 0.95f},
                                     {0.12f, 0.16f, 0.38f}, {0.1f, 0.1f, 0.1f}));
  auto controller = std::make_shared<sv::AnimatorController>("Thrower");
  controller->AddParameter("Throw", sv::AnimatorParameterType::Bool);
  controller->AddState("idle", HoldOverhead());
  controller->AddState("throw", sv::ClipLibrary::Get(sv::ClipLibrary::kThrow));
  // The only transition: once "Throw" is true the figure blends over 0.1 seconds, and no way leads
  // back to idle.
  controller->AddTransition("idle", "throw").If("Throw").Duration(0.1f);
  figure.gameObject()->AddComponent<sv::Animator>()->SetController(controller);
  // The prop is sized by diameter, hence twice the radius, which matches it to the court's ball.
  sv::GameObject& held = sv::FigureProps::Ball(hub::BallLooks::Material(hub::BallKind::Basketball),
                                               2 * SuiteCourt::kBallRadius);
  figure.Attach(held, *figure.point(sv::FigurePoint::GripR));
  root.AddComponent<HeldBall>()->held = &held;
}

// Answers null when no such object is in the scene, so callers store an empty reference rather
// than fail here.
sv::Transform* Named(const char* name) {
  sv::GameObject* found = sv::GameObject::Find(name);
  return found ? found->transform() : nullptr;
}

// Both shooters take the court's ring, and the look of the ball in use.
void Arm(ShootBase& shooter) {
  shooter._ballTemplate = SuiteCourt::kBallTemplate;
  shooter._ringTrans = Named(SuiteTemplates::kRing);
  // If the ball in use has no profile, the shooter keeps whatever material it had.
  if (const BallProfile* ball = BasketBall_Ball::GetProfile(GlobalData::UsingBall())) shooter._ballMat = ball->mat;
}

void BuildPlayer(sv::GameObject& root) {
  auto& shooter = *root.AddComponent<ShootTest>();
  Arm(shooter);
  // Only the player needs a camera target and a thrower; the competitor gets just what Arm sets.
  shooter._cameraDefaultLook = Named(SuiteTemplates::kCameraLook);
  shooter.Player = SuiteTemplates::kThrower;
}

void BuildCompetitor(sv::GameObject& root) { Arm(*root.AddComponent<BasketBall_ShootAI>()); }

template <class Mode>
Mode& AddMode(sv::GameObject& root, const char* name, sv::Ref<sv::GameObject>& slot) {
  sv::GameObject& object = *sv::GameObject::Create(name, root.transform());
  // Switched off before the mode is added, so all the modes start inactive. The slot gives the
  // selector the object to switch on.
  object.SetActive(false);
  slot = &object;
  return *object.AddComponent<Mode>();
}

void BuildSingleController(sv::GameObject& root) {
  auto& select = *root.AddComponent<ModelSelectController>();
  AddMode<ChallengeController>(root, "Challenge", select._challengeController);
  // AddMode returns the new component, which lets the ball count be set in the same line: 10 here,
  // 3 for NotMiss, 10 for FreeThrow. The other modes keep their defaults.
  AddMode<ArcadeController>(root, "Arcade", select._arcadeController)._ballCount = 10;
  AddMode<TimeAttackController>(root, "TimeAttack", select._timeattackController);
  AddMode<NotMissController>(root, "NotMiss", select._notmissController)._ballCount = 3;
  AddMode<FreeThrowController>(root, "FreeThrow", select._freethrowController)._ballCount = 10;
  AddMode<ThreePointController>(root, "ThreePoint", select._3PointController);
}

}  // namespace

void SuiteTemplates::Register() {
  SuiteCourt::RegisterBallTemplate();
  sv::Templates::Register(kThrower, &BuildThrower);
  // Registered under two names with one builder, so either name creates the same player; the
  // competitor below works the same way.
  for (const char* name : {kPlayer, "Prefabs/Player"}) sv::Templates::Register(name, &BuildPlayer);
  for (const char* name : {kCompetitor, "Prefabs/Competitor"}) sv::Templates::Register(name, &BuildCompetitor);
  sv::Templates::Register(kSingleController, &BuildSingleController);
}

}  // namespace suite
