/*
 * Swaps the shoot-out between its two views by turning cameras and kicker on or off and redrawing
 * the keeper's materials.
 */
#include "sports/soccer/SwitchCamera.h"

#include "platform/core/GameObject.h"
#include "platform/figure/Figure.h"
#include "platform/render/Material.h"

namespace soccer {

sv::Ref<SwitchCamera> SwitchCamera::share;

void SwitchCamera::SetIsFront(bool front) {
  _isFront = front;
  if (_cameraFront) _cameraFront->SetActive(front);
  if (_cameraBack) _cameraBack->SetActive(!front);
  if (_kicker) _kicker->SetActive(!front);
  // Must come after the cameras and the kicker, which switch even without a keeper. Empty material
  // slots are skipped below.
  if (!_keeper) return;
  for (int slot = 0; slot < sv::kFigureSlotCount; ++slot) {
    const sv::MaterialPtr& material = _keeper->slot(static_cast<sv::FigureSlot>(slot));
    if (!material) continue;
    material->SetShader(front ? "Diffuse" : "Transparent/Diffuse");
    material->color.a = front ? 1 : kSeeThrough;
  }
}

}  // namespace soccer
