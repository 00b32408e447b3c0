#include "devscenes/ProbesScene.h"

#include "devscenes/ControlTest.h"
#include "devscenes/DevStage.h"
#include "devscenes/FindParent.h"
#include "devscenes/HUDFPS.h"
#include "devscenes/MatrixTest.h"
#include "devscenes/Playerpreg.h"
#include "devscenes/TestClass.h"
#include "devscenes/TestLayerMask.h"
#include "devscenes/TestSctipt.h"
#include "devscenes/TestStart.h"
#include "devscenes/VolleyballManage.h"
#include "devscenes/reset.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Primitives.h"
#include "platform/render/Renderer.h"

namespace devscenes {
namespace {

sv::GameObject& Thing(sv::PrimitiveType type, const char* name, const sv::Vector3& at,
                      const sv::Color& color) {
  sv::GameObject& thing = *sv::Primitives::Create(type, name);
  thing.transform()->SetPosition(at);
  thing.GetComponent<sv::Renderer>()->material()->color = color;
  return thing;
}

}  // namespace

void ProbesScene::Register() {
  sv::SceneManager::Register({-1, kName, &ProbesScene::Build, sv::Orientation::Landscape});
}

void ProbesScene::Build(sv::Scene&) {
  BuildStage({0, 5, -9}, {0, 0.5f, 0});
  sv::GameObject::Create("FPS")->AddComponent<HUDFPS>();
  sv::GameObject& probes = *sv::GameObject::Create("Probes");
  probes.AddComponent<ControlTest>();
  probes.AddComponent<Playerpreg>();
  probes.AddComponent<TestStart>();
  probes.AddComponent<reset>();

  sv::GameObject& block = Thing(sv::PrimitiveType::Cube, "Block", {-2, 0.5f, 0}, {0.8f, 0.3f, 0.2f});
  block.AddComponent<sv::BoxCollider>();
  block.AddComponent<TestSctipt>();
  sv::GameObject& mark = *sv::GameObject::Create("Mark", block.transform());
  sv::GameObject::Create("Tip", mark.transform())->AddComponent<FindParent>();

  sv::GameObject& ball = Thing(sv::PrimitiveType::Sphere, "Ball", {2, 0.5f, 0}, {0.95f, 0.95f, 0.9f});
  ball.AddComponent<sv::SphereCollider>();
  ball.AddComponent<VolleyballManage>();

  sv::GameObject& caller = *sv::GameObject::Create("Interface");
  caller.AddComponent<TestClass>()->IC = std::make_shared<aClass>();
  caller.AddComponent<TestLayerMask>();
  caller.AddComponent<MatrixTest>();
}

}  // namespace devscenes
