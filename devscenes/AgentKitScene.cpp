/*
 * Sets up a stage with a man, a woman and a guard standing idle, and hands all three to one
 * AgentWorldView. Build runs once and only fills the view's references; from then on the view's
 * Start and Update choose the clips, move the guard and write the label texts. The labels get no
 * text here.
 */
#include "devscenes/AgentKitScene.h"

#include <string>

#include "devscenes/AgentWorldView.h"
#include "devscenes/DevStage.h"
#include "devscenes/ViewFit.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/figure/Figure.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"

namespace devscenes {
namespace {

using sv::Vector3;

// The bottom anchor makes the text grow upward from `at`, so a second line does not reach down
// into the figure's head.
sv::TextMesh* Label(const std::string& name, const Vector3& at) {
  sv::GameObject& label = *sv::GameObject::Create(name);
  label.transform()->SetPosition(at);
  auto& mesh = *label.AddComponent<sv::TextMesh>();
  mesh.characterSize = 0.3f;
  mesh.bold = true;
  mesh.color = {0.08f, 0.1f, 0.16f};
  mesh.anchorX = sv::ScreenDraw::HAlign::Center;
  mesh.alignment = sv::ScreenDraw::HAlign::Center;
  mesh.anchorY = sv::ScreenDraw::VAlign::Bottom;
  return &mesh;
}

// The half turn makes the figure face the camera, which stands on the negative z side.
sv::Animation* Agent(const std::string& name, int look, const Vector3& at) {
  sv::Figure& figure = DressedFigure(name, look, at);
  figure.transform()->SetEulerAngles({0, 180, 0});
  return figure.GetComponent<sv::Animation>();
}

}  // namespace

void AgentKitScene::Register() {
  sv::SceneManager::Register({-1, kName, &AgentKitScene::Build, sv::Orientation::Landscape});
}

void AgentKitScene::Build(sv::Scene&) {
  sv::Camera& camera = BuildStage({0, 2.6f, -9}, {0, 1.1f, 0});
  // The three figures, from the man on the left to the guard on the right, with their labels.
  auto& fit = *camera.gameObject()->AddComponent<ViewFit>();
  // The box reaches from x -4.5 to 5, so the guard is still inside it at his right turning point,
  // 4.5.
  fit.center = {0.25f, 1.1f, 0};
  fit.size = {9.5f, 2.8f};
  fit.Fit();
  auto& view = *sv::GameObject::Create("Agent World")->AddComponent<AgentWorldView>();
  view.man = Agent("Man", 0, {-3, 0, 0});
  view.women = Agent("Women", 1, {0, 0, 0});
  // He gets no turn here because pacing sets his rotation on each step. He starts at 3.5, midway
  // between his two turning points.
  sv::Figure& guard = DressedFigure("Guard", 2, {3.5f, 0, 1.5f});
  view.guard.body = guard.transform();
  view.guard.clips = guard.GetComponent<sv::Animation>();
  view.manLabel = Label("Man label", {-3, 2.1f, 0});
  view.womenLabel = Label("Women label", {0, 2.1f, 0});
  view.guardLabel = Label("Guard label", {3.5f, 2.1f, 1.5f});
}

}  // namespace devscenes
