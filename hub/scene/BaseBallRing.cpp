/*
 * Judges the ring every frame by its local x scale alone, with the limits 8 and 13 both counting
 * as good.
 */
#include "hub/scene/BaseBallRing.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"

namespace hub {

void BaseBallRing::Update() {
  const float size = transform()->localScale().x;
  const bool good = size >= kGoodMin && size <= kGoodMax;
  if (SmallMesh) {
    if (auto* mesh = SmallMesh->GetComponent<sv::Renderer>()) {
      mesh->material()->SetColor("_Color", good ? sv::Color::green() : sv::Color::red());
    }
  }
  // Switches off the renderer and not the object, so Update keeps running and can show the ring
  // again.
  if (auto* ring = GetComponent<sv::Renderer>()) ring->SetEnabled(!good);
}

}  // namespace hub
