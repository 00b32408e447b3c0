/*
 * Filters trigger events by object name, so other colliders neither run the actions nor repaint
 * the plane.
 */
#include "hub/scene/OnTriggerEnterInvoke.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"

namespace hub {

void OnTriggerEnterInvoke::OnTriggerEnter(sv::Collider& other) {
  if (other.gameObject()->name() != kBall) return;
  // The actions run before the repaint, so AreaColor overrides a colour they set; on exit the
  // plane is painted first.
  EnterInvoke.Invoke();
  Paint(AreaColor);
}

void OnTriggerEnterInvoke::OnTriggerExit(sv::Collider& other) {
  if (other.gameObject()->name() != kBall) return;
  Paint(kOutColor);
  ExitInvoke.Invoke();
}

void OnTriggerEnterInvoke::Paint(const sv::Color& color) const {
  if (!Plane) return;
  if (auto* renderer = Plane->GetComponent<sv::Renderer>()) renderer->material()->SetColor("_Color", color);
}

}  // namespace hub
