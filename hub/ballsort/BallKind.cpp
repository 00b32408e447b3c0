#include "hub/ballsort/BallKind.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/TextMesh.h"

namespace hub {
namespace {

const sv::Color kDark{0.1f, 0.1f, 0.12f};
const sv::Color kLight{1, 1, 1};

// Colours far apart for the common colour-vision types, each with its own number.
const std::vector<BallKind> kKinds = {
    {'R', "red", {0.84f, 0.17f, 0.13f}, "1", kLight},
    {'B', "blue", {0.05f, 0.42f, 0.85f}, "2", kLight},
    {'Y', "yellow", {0.98f, 0.84f, 0.18f}, "3", kDark},
    {'G', "green", {0.1f, 0.62f, 0.36f}, "4", kLight},
    {'P', "purple", {0.56f, 0.3f, 0.72f}, "5", kLight},
    {'O', "orange", {0.96f, 0.55f, 0.1f}, "6", kDark},
};

// The mark stands a little off the ball's surface, so the ball never hides it.
constexpr float kMarkLift = 0.52f;
constexpr float kMarkHeight = 0.55f;

}  // namespace

const std::vector<BallKind>& BallKind::All() { return kKinds; }

const BallKind& BallKind::Of(char code) {
  for (const BallKind& kind : kKinds) {
    if (kind.code == code) return kind;
  }
  sv::Debug::LogError(std::string("no ball kind '") + code + "'");
  return kKinds.front();
}

sv::GameObject& BallKind::Make(float diameter, sv::Transform* parent, sv::Vector3 towardViewer,
                               sv::Vector3 up) const {
  sv::GameObject& ball = *sv::Primitives::Create(sv::PrimitiveType::Sphere, name, parent);
  ball.transform()->SetLocalScale(sv::Vector3::one() * diameter);
  ball.GetComponent<sv::MeshRenderer>()->material()->color = color;

  sv::GameObject& label = *sv::GameObject::Create("Mark", ball.transform());
  label.transform()->SetLocalPosition(towardViewer.normalized() * kMarkLift);
  // A text mesh reads from its -z side: its forward axis points away from the viewer.
  label.transform()->SetRotation(sv::Quaternion::LookRotation(-towardViewer, up));
  auto& text = *label.AddComponent<sv::TextMesh>();
  text.text = mark;
  text.characterSize = kMarkHeight;
  text.bold = true;
  text.color = ink;
  text.alignment = sv::ScreenDraw::HAlign::Center;
  text.anchorX = sv::ScreenDraw::HAlign::Center;
  text.anchorY = sv::ScreenDraw::VAlign::Middle;
  return ball;
}

}  // namespace hub
