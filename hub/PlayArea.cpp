/*
 * Turns the window's shape and the bottom banner's height into a normalised camera rectangle.
 */
#include "hub/PlayArea.h"

#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/services/AdsSystem.h"

namespace hub {

sv::Rect PlayArea::Viewport() {
  const float height = static_cast<float>(sv::Screen::height());
  if (sv::Screen::width() <= sv::Screen::height() || height <= 0) return {0, 0, 1, 1};
  // A banner 100 high in a window 1000 high gives 0.1, so the view becomes {0, 0.1, 1, 0.9}.
  const float banner = sv::AdsSystem::BannerRect(sv::BannerPosition::Bottom).height / height;
  return {0, banner, 1, 1 - banner};
}

void PlayArea::Fit(sv::Camera& camera) { camera.rect = Viewport(); }

}  // namespace hub
