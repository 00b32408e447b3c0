/*
 * Holds an image as one array of rows whose length is fixed at width times height by the
 * constructor; the index arithmetic of the pixel calls relies on that length.
 */
#include "platform/render/Texture.h"

#include <algorithm>

#include "platform/log/Debug.h"

namespace sv {
namespace {
uint64_t nextTextureId = 1;
}

// Sizes below 1 become 1, so there is at least one pixel for GetPixel to clamp to.
Texture::Texture(int width, int height, Color32 fill)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * height_, fill),
      id_(nextTextureId++) {}

Color32 Texture::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture::SetPixel(int x, int y, Color32 color) {
  // Unlike a read, a write outside the image is dropped, not moved to the edge.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = color;
}

void Texture::SetPixels(std::vector<Color32> pixels) {
  if (pixels.size() != pixels_.size()) {
    Debug::LogError("Texture.SetPixels: " + std::to_string(pixels.size()) + " pixels for a " +
                    std::to_string(width_) + "x" + std::to_string(height_) + " texture");
    return;
  }
  pixels_ = std::move(pixels);
}

}  // namespace sv
