#include "hub/scene/MySky.h"

#include "platform/render/Renderer.h"
#include "platform/time/Time.h"

namespace hub {
namespace {

// Keeps the offset within (-1, 1]: the texture repeats, so a whole unit changes nothing seen.
float Wrap(float offset) {
  if (offset > 1) return offset - 1;
  if (offset < -1) return offset + 1;
  return offset;
}

}  // namespace

void MySky::OnEnable() { preRealTime = sv::Time::realtimeSinceStartup(); }

void MySky::Start() {
  if (auto* renderer = GetComponent<sv::Renderer>()) materail = renderer->sharedMaterial();
}

void MySky::Update() {
  const float now = sv::Time::realtimeSinceStartup();
  const float dt = now - preRealTime;
  preRealTime = now;
  if (!materail) return;
  sv::Vector2& offset = materail->mainTextureOffset;
  if (uvDirection != UVDirection::Y) offset.x = Wrap(offset.x + dt * xSpeed);
  if (uvDirection != UVDirection::X) offset.y = Wrap(offset.y + dt * ySpeed);
}

}  // namespace hub
