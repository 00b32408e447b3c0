#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color32.h"

namespace sv {

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Point, Bilinear };

// An RGBA image kept in memory, rows from the bottom up (row 0 is v = 0). The drawing backend
// uploads it on first use and again after Apply(); headless runs only ever touch the memory copy.
// Textures are shared assets: hold them by std::shared_ptr.
class Texture {
 public:
  Texture(int width, int height, Color32 fill = {255, 255, 255, 255});
  virtual ~Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Coordinates outside the image are clamped to its edge.
  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 color);
  const std::vector<Color32>& pixels() const { return pixels_; }
  // Replaces the whole image; a size that does not match is logged and ignored.
  void SetPixels(std::vector<Color32> pixels);
  // Marks the memory copy as changed so the backend uploads it again.
  void Apply() { ++version_; }
  uint64_t version() const { return version_; }
  // Never reused while the program runs, so a backend cache keyed by it cannot mix textures up.
  uint64_t id() const { return id_; }

  TextureWrap wrapMode = TextureWrap::Clamp;
  TextureFilter filterMode = TextureFilter::Bilinear;

 private:
  int width_;
  int height_;
  std::string name_;
  std::vector<Color32> pixels_;
  uint64_t version_ = 1;
  uint64_t id_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace sv
