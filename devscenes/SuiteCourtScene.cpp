/*
 * Sets up the court, camera, shooter and labels, and hands the shooter and labels to
 * SuiteCourtPlay, which runs the round. The court is built first because it yields the hoop that
 * gives the shooter its place and its ring. The shooter's fields are filled in here, ahead of
 * SuiteCourtPlay::Start, which calls the shooter's Init.
 */
#include "devscenes/SuiteCourtScene.h"

#include <string_view>

#include "basketball/suite/court/HoopCore.h"
#include "basketball/suite/court/MainCameraCore.h"
#include "basketball/suite/court/PlusScoreText.h"
#include "basketball/suite/court/ShootTest.h"
#include "basketball/suite/court/SuiteCourt.h"
#include "basketball/suite/scenes/SuiteTemplates.h"
#include "devscenes/SuiteCourtPlay.h"
#include "hub/CanvasKit.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace devscenes {
namespace {

using sv::Vector3;

// The goal's pop-up over the hoop: the points, and under them what kind of goal it was.
suite::PlusScoreText& PlusLabel(sv::Transform& canvas) {
  // Measured from the box's centre, the points take heights -10 to 70 and the kind -65 to -15, so
  // the two lines stay apart and inside the box's -70 to 70.
  sv::RectTransform& box = hub::CanvasKit::Box("PlusScore", canvas, {400, 140}, {0, 230});
  auto& plus = *box.gameObject()->AddComponent<suite::PlusScoreText>();
  plus._scoreText = &hub::CasualStage::Hint("Points", *box.transform(), "", {400, 80}, {0, 30}, 56);
  plus._descText = &hub::CasualStage::Hint("Kind", *box.transform(), "", {400, 50}, {0, -40}, 30);
  // Hidden until the first goal: SuiteCourtPlay::Pop fills in the texts and turns the box on.
  box.gameObject()->SetActive(false);
  return plus;
}

}  // namespace

void SuiteCourtScene::Register() {
  sv::SceneManager::Register({-1, kName, &SuiteCourtScene::Build});
}

void SuiteCourtScene::Build(sv::Scene&) {
  const suite::SuiteCourt::Hoop hoop = suite::SuiteCourt::Build();
  suite::SuiteTemplates::Register();
  sv::Camera& camera =
      hub::CasualStage::View({0, 2.6f, -5}, {0, 3, 0}, 60, {0.55f, 0.68f, 0.85f});
  camera.gameObject()->AddComponent<suite::MainCameraCore>();

  // What the camera looks at between shots: just below the ring.
  sv::GameObject& look = *sv::GameObject::Create("CameraLook");
  look.transform()->SetPosition({0, suite::SuiteCourt::kRingHeight - 0.4f, 0});

  sv::GameObject& player = *sv::GameObject::Create("Player");
  // A first place only; SuiteCourtPlay::Next places the shooter again when play starts.
  player.transform()->SetPosition(hoop.hoop->PlayerPosition());
  auto& shooter = *player.AddComponent<suite::ShootTest>();
  shooter._ballTemplate = suite::SuiteCourt::kBallTemplate;
  shooter._ringTrans = hoop.ring;
  shooter._cameraDefaultLook = look.transform();
  shooter.Player = suite::SuiteTemplates::kThrower;

  sv::Transform& canvas = hub::CasualStage::Canvas();
  auto& play = *sv::GameObject::Create("SuiteCourtPlay")->AddComponent<SuiteCourtPlay>();
  play.shooter = &shooter;
  // Empty here; SuiteCourtPlay::Show writes the score into it.
  play.label = &hub::CasualStage::Hint("Score", canvas, "", {520, 60}, {0, 420}, 30);
  play.plus = &PlusLabel(canvas);
}

}  // namespace devscenes
