/*
 * Disables the trail once, in Awake, when GlobalDefine reports a small phone; otherwise the trail
 * keeps its own setting.
 */
#include "hub/scene/TrailRenderEnabler.h"

#include "hub/scene/GlobalDefine.h"
#include "platform/render/TrailRenderer.h"

namespace hub {

void TrailRenderEnabler::Awake() {
  if (!GlobalDefine::IsSmallPhone()) return;
  if (auto* trail = GetComponent<sv::TrailRenderer>()) trail->SetEnabled(false);
}

}  // namespace hub
