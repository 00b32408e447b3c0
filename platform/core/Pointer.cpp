/*
 * Keeps the ray provider and the over-UI flag private to this source, so its users meet through
 * the static accessors alone.
 */
#include "platform/core/Pointer.h"

namespace sv {
namespace {
Pointer::RayProvider& Provider() {
  static Pointer::RayProvider provider;
  return provider;
}
bool pointerOverUI = false;
}  // namespace

void Pointer::SetRayProvider(RayProvider provider) { Provider() = std::move(provider); }

std::optional<Ray> Pointer::ScreenPointToRay(Vector2 screen) {
  // Calling an empty std::function throws, so an unset provider is answered with no ray.
  return Provider() ? Provider()(screen) : std::nullopt;
}

bool Pointer::overUI() { return pointerOverUI; }
void Pointer::SetOverUI(bool over) { pointerOverUI = over; }

}  // namespace sv
