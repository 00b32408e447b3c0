#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/render/Texture.h"

namespace sv {

// One picture of an atlas: its size in pixels (the size a sprite takes when made pixel
// perfect), the borders that a sliced sprite keeps unstretched, and the colour it is drawn in.
// A picture with borders is a rounded box whose corners fit in the borders, else a plain box.
struct UISpriteData {
  std::string name;
  int width = 64;
  int height = 64;
  int borderLeft = 0;
  int borderRight = 0;
  int borderTop = 0;
  int borderBottom = 0;
  Color color = Color::white();
};

// A named set of sprite pictures. The pictures are generated from their descriptions, as the
// game ships no image files; asking for a name that was never described adds a plain white
// 64 x 64 picture, so every sprite name shows something.
class UIAtlas {
 public:
  explicit UIAtlas(std::string name) : name_(std::move(name)) {}

  // The atlas of that name, made empty on first use.
  static std::shared_ptr<UIAtlas> Get(const std::string& name);

  const std::string& name() const { return name_; }
  // Describes (or describes anew) a picture.
  void Add(UISpriteData sprite);
  bool Has(std::string_view sprite) const { return sprites_.count(sprite) > 0; }
  const UISpriteData& GetSprite(std::string_view sprite) { return Find(sprite).data; }
  TexturePtr Picture(std::string_view sprite) { return Find(sprite).picture; }

 private:
  struct Entry {
    UISpriteData data;
    TexturePtr picture;
  };
  const Entry& Find(std::string_view sprite);

  std::string name_;
  std::map<std::string, Entry, std::less<>> sprites_;
};

}  // namespace sv
