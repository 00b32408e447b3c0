/*
 * Builds a scene of probe objects and registers its builder under the scene's name. Build sets up
 * the camera first, then makes the objects in groups: the frame-rate box, an object for probes
 * that need no shape, the block, the ball, an object for the remaining logging probes, and the
 * picture counter. It only wires components together; the behaviour is in the components
 * themselves.
 */
#include "devscenes/ProbesScene.h"

#include "devscenes/BallController.h"
#include "devscenes/CapScr.h"
#include "devscenes/ControlTest.h"
#include "devscenes/DevStage.h"
#include "devscenes/ViewFit.h"
#include "devscenes/FindParent.h"
#include "devscenes/HUDFPS.h"
#include "devscenes/MatrixTest.h"
#include "devscenes/MenuScene.h"
#include "devscenes/MobileTest.h"
#include "devscenes/Playerpreg.h"
#include "devscenes/TestClass.h"
#include "devscenes/TestLayerMask.h"
#include "devscenes/TestSctipt.h"
#include "devscenes/TestStart.h"
#include "devscenes/VolleyballManage.h"
#include "devscenes/VolleyballManager.h"
#include "devscenes/reset.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Primitives.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"

namespace devscenes {
namespace {

// The colour goes through the object's Renderer, which is not checked for null, so `type` must be
// a shape that is made with one.
sv::GameObject& Thing(sv::PrimitiveType type, const char* name, const sv::Vector3& at,
                      const sv::Color& color) {
  sv::GameObject& thing = *sv::Primitives::Create(type, name);
  thing.transform()->SetPosition(at);
  thing.GetComponent<sv::Renderer>()->material()->color = color;
  return thing;
}

// The picture counter: CapScr on a label that shows how many pictures were taken.
void ShotCounter(const sv::Vector3& at) {
  sv::GameObject& shots = *sv::GameObject::Create("Shots");
  shots.transform()->SetPosition(at);
  auto& label = *shots.AddComponent<sv::TextMesh>();
  label.characterSize = 0.4f;
  label.bold = true;
  label.color = {0.08f, 0.1f, 0.16f};
  label.anchorX = sv::ScreenDraw::HAlign::Center;
  label.alignment = sv::ScreenDraw::HAlign::Center;
  label.text = "0";
  shots.AddComponent<CapScr>();
}

}  // namespace

void ProbesScene::Register() {
  sv::SceneManager::Register({-1, kName, &ProbesScene::Build, sv::Orientation::Landscape});
}

void ProbesScene::Build(sv::Scene&) {
  // The block on the left, the ball on the right and the counter over them.
  auto& fit = *BuildStage({0, 5, -9}, {0, 0.5f, 0}).gameObject()->AddComponent<ViewFit>();
  // The area to fit spans x from -3 to 3 and y from -0.4 to 2.8, which takes in the block at x =
  // -2, the ball at x = 2 and the counter at y = 2.5.
  fit.center = {0, 1.2f, 0};
  fit.size = {6, 3.2f};
  fit.Fit();
  // HUDFPS keeps or destroys its whole game object, so it gets one of its own; probes placed
  // beside it would share its fate.
  sv::GameObject::Create("FPS")->AddComponent<HUDFPS>();
  sv::GameObject& probes = *sv::GameObject::Create("Probes");
  probes.AddComponent<ControlTest>();
  probes.AddComponent<Playerpreg>();
  probes.AddComponent<TestStart>();
  probes.AddComponent<reset>();
  probes.AddComponent<MenuScene>();
  probes.AddComponent<MobileTest>();

  sv::GameObject& block = Thing(sv::PrimitiveType::Cube, "Block", {-2, 0.5f, 0}, {0.8f, 0.3f, 0.2f});
  block.AddComponent<sv::BoxCollider>();
  block.AddComponent<TestSctipt>();
  // Two levels below the block give FindParent a path to climb: it logs "/Mark/Tip", as Block is
  // the root.
  sv::GameObject& mark = *sv::GameObject::Create("Mark", block.transform());
  sv::GameObject::Create("Tip", mark.transform())->AddComponent<FindParent>();

  sv::GameObject& ball = Thing(sv::PrimitiveType::Sphere, "Ball", {2, 0.5f, 0}, {0.95f, 0.95f, 0.9f});
  ball.AddComponent<sv::SphereCollider>();
  ball.AddComponent<VolleyballManage>();
  ball.AddComponent<VolleyballManager>();
  ball.AddComponent<BallController>();

  sv::GameObject& caller = *sv::GameObject::Create("Interface");
  caller.AddComponent<TestClass>()->IC = std::make_shared<aClass>();
  caller.AddComponent<TestLayerMask>();
  caller.AddComponent<MatrixTest>();
  ShotCounter({0, 2.5f, 0});
}

}  // namespace devscenes
