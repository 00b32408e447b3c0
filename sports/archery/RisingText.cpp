/*
 * Moves a text upward each frame while lowering its opacity, and destroys the object when the
 * opacity runs out.
 */
#include "sports/archery/RisingText.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/TextMesh.h"
#include "platform/time/Time.h"

namespace archery {

// Writes the default rise and fade, so values from setup last only when it is called after this.
void RisingText::Start() {
  alpha = 1;
  sv::GameObject* camera = sv::GameObject::Find(kCamera);
  cam = camera ? camera->transform() : nullptr;
  crds_delta = {0, 1, 0};
  life_loss = 0.5f;
}

void RisingText::setup(int points, float duration, float rise) {
  if (auto* text = gameObject()->GetComponent<sv::TextMesh>()) text->text = std::to_string(points);
  // A duration of 2 loses 0.5 a second; zero or less falls back to one second, avoiding a division
  // by zero.
  life_loss = duration > 0 ? 1 / duration : 1;
  crds_delta = {0, rise, 0};
}

void RisingText::Update() {
  const float dt = sv::Time::deltaTime();
  // World space keeps the rise independent of the turn towards the camera below.
  transform()->Translate(crds_delta * dt, sv::Space::World);
  alpha -= dt * life_loss;
  if (auto* text = gameObject()->GetComponent<sv::TextMesh>()) {
    text->color = {color.r, color.g, color.b, alpha};
  }
  if (alpha <= 0) {
    sv::Object::Destroy(gameObject());
    return;
  }
  if (cam) transform()->SetRotation(cam->rotation());
}

}  // namespace archery
