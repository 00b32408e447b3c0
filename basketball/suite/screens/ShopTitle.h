#pragma once
#include <optional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

namespace sv {
class Image;
}

namespace suite {

// A shop page's title picture, put up at its own size whenever the page shows.
class ShopTitle : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ShopTitle";

  sv::Ref<sv::Image> _titleImage;
  std::optional<sv::Sprite> _titleSprite;

  void OnEnable() override;
};

}  // namespace suite
