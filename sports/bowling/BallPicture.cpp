#include "sports/bowling/BallPicture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/math/Vector3.h"

namespace bowling {
namespace {

// Lit from the upper left, in front of the viewer.
const sv::Vector3 kLight = sv::Vector3{-0.5f, 0.6f, 0.65f}.normalized();

uint8_t Lit(uint8_t channel, float light, float shine) {
  return static_cast<uint8_t>(std::clamp(channel * light + 255 * shine, 0.0f, 255.0f));
}

}  // namespace

sv::TexturePtr BallPicture::Of(const sv::Texture& surface, int size) {
  auto picture = std::make_shared<sv::Texture>(size, size, sv::Color32{0, 0, 0, 0});
  const float radius = size * 0.5f - 1;
  const float centre = size * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = (x + 0.5f - centre) / radius;
      const float dy = (y + 0.5f - centre) / radius;
      const float rim = std::hypot(dx, dy);
      const float cover = std::clamp((1 - rim) * radius + 0.5f, 0.0f, 1.0f);
      if (cover <= 0) continue;
      const float dz = std::sqrt(std::max(0.0f, 1 - dx * dx - dy * dy));
      // The surface's u runs round the ball, its v from pole to pole, tilted a little toward
      // the viewer so the bands curve as on a ball.
      const float u = std::atan2(dx, dz) / (2 * std::numbers::pi_v<float>) + 0.5f;
      const float v = std::asin(std::clamp(dy * 0.9f + dz * 0.1f, -1.0f, 1.0f)) / std::numbers::pi_v<float> + 0.5f;
      sv::Color32 c = surface.GetPixel(static_cast<int>(u * surface.width()) % surface.width(),
                                       static_cast<int>(v * (surface.height() - 1)));
      const float diffuse = std::max(0.0f, dx * kLight.x + dy * kLight.y + dz * kLight.z);
      const float shine = std::pow(diffuse, 24.0f) * 0.6f;
      const float light = 0.35f + 0.75f * diffuse;
      c = {Lit(c.r, light, shine), Lit(c.g, light, shine), Lit(c.b, light, shine),
           static_cast<uint8_t>(255 * cover)};
      picture->SetPixel(x, y, c);
    }
  }
  picture->SetName(surface.name() + " picture");
  return picture;
}

}  // namespace bowling
