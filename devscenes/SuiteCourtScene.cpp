#include "devscenes/SuiteCourtScene.h"

#include <memory>
#include <string_view>

#include "basketball/suite/BallCore.h"
#include "basketball/suite/HoopCore.h"
#include "basketball/suite/MainCameraCore.h"
#include "basketball/suite/PlusScoreText.h"
#include "basketball/suite/ShootTest.h"
#include "basketball/suite/SuiteCourt.h"
#include "devscenes/SuiteCourtPlay.h"
#include "hub/CanvasKit.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/figure/ClipLibrary.h"
#include "platform/figure/Figure.h"
#include "platform/figure/FigureProps.h"
#include "hub/ballpump/BallLooks.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace devscenes {
namespace {

using sv::Vector3;

constexpr float kThrowerHeight = 1.8f;

// The ball in the thrower's hand stands for the shooter's ball, which stays hidden until the
// launch; once the thrower lets go (it is no longer on a ball) the hand is empty.
class HeldBall : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "HeldBall";
  sv::Ref<sv::GameObject> held;

  void LateUpdate() override {
    sv::Transform* on = transform()->parent();
    if (held && !(on && on->gameObject()->GetComponent<suite::BallCore>())) held->SetActive(false);
  }
};

// The thrower stands with its feet on the floor under the ball it holds overhead, idling until
// "Throw" turns it to the throw.
void BuildThrower(sv::GameObject& root) {
  const float feet = suite::SuiteCourt::kLaunchHeight + suite::ShootTest::kFigureOffset.y;
  sv::Figure& figure = sv::Figure::Create("Thrower", {kThrowerHeight, 1.0f});
  figure.transform()->SetParent(root.transform(), false);
  figure.transform()->SetLocalPosition({0.1f, -feet, -0.2f});
  figure.Dress(sv::FigureKit::Colors({0.8f, 0.6f, 0.45f}, {0.15f, 0.1f, 0.05f},
                                     {0.9f, 0.45f, 0.1f}, {0.95f, 0.95f, 0.95f},
                                     {0.12f, 0.16f, 0.38f}, {0.1f, 0.1f, 0.1f}));
  auto controller = std::make_shared<sv::AnimatorController>("Thrower");
  controller->AddParameter("Throw", sv::AnimatorParameterType::Bool);
  controller->AddState("idle", sv::ClipLibrary::Get(sv::ClipLibrary::kIdle));
  controller->AddState("throw", sv::ClipLibrary::Get(sv::ClipLibrary::kThrow));
  controller->AddTransition("idle", "throw").If("Throw").Duration(0.1f);
  figure.gameObject()->AddComponent<sv::Animator>()->SetController(controller);
  sv::GameObject& held = sv::FigureProps::Ball(hub::BallLooks::Material(hub::BallKind::Basketball),
                                               2 * suite::SuiteCourt::kBallRadius);
  figure.Attach(held, *figure.point(sv::FigurePoint::GripR));
  root.AddComponent<HeldBall>()->held = &held;
}

// The goal's pop-up over the hoop: the points, and under them what kind of goal it was.
suite::PlusScoreText& PlusLabel(sv::Transform& canvas) {
  sv::RectTransform& box = hub::CanvasKit::Box("PlusScore", canvas, {400, 140}, {0, 230});
  auto& plus = *box.gameObject()->AddComponent<suite::PlusScoreText>();
  plus._scoreText = &hub::CasualStage::Hint("Points", *box.transform(), "", {400, 80}, {0, 30}, 56);
  plus._descText = &hub::CasualStage::Hint("Kind", *box.transform(), "", {400, 50}, {0, -40}, 30);
  box.gameObject()->SetActive(false);
  return plus;
}

}  // namespace

void SuiteCourtScene::Register() {
  sv::SceneManager::Register({-1, kName, &SuiteCourtScene::Build});
}

void SuiteCourtScene::RegisterThrower() { sv::Templates::Register(kThrower, &BuildThrower); }

void SuiteCourtScene::Build(sv::Scene&) {
  const suite::SuiteCourt::Hoop hoop = suite::SuiteCourt::Build();
  RegisterThrower();
  sv::Camera& camera =
      hub::CasualStage::View({0, 2.6f, -5}, {0, 3, 0}, 60, {0.55f, 0.68f, 0.85f});
  camera.gameObject()->AddComponent<suite::MainCameraCore>();

  // What the camera looks at between shots: just below the ring.
  sv::GameObject& look = *sv::GameObject::Create("CameraLook");
  look.transform()->SetPosition({0, suite::SuiteCourt::kRingHeight - 0.4f, 0});

  sv::GameObject& player = *sv::GameObject::Create("Player");
  player.transform()->SetPosition(hoop.hoop->PlayerPosition());
  auto& shooter = *player.AddComponent<suite::ShootTest>();
  shooter._ballTemplate = suite::SuiteCourt::kBallTemplate;
  shooter._ringTrans = hoop.ring;
  shooter._cameraDefaultLook = look.transform();
  shooter.Player = kThrower;

  sv::Transform& canvas = hub::CasualStage::Canvas();
  auto& play = *sv::GameObject::Create("SuiteCourtPlay")->AddComponent<SuiteCourtPlay>();
  play.shooter = &shooter;
  play.label = &hub::CasualStage::Hint("Score", canvas, "", {520, 60}, {0, 420}, 30);
  play.plus = &PlusLabel(canvas);
}

}  // namespace devscenes
