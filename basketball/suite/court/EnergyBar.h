#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/Sprite.h"

namespace sv {
class Image;
class Text;
}  // namespace sv

namespace suite {

// A participant's energy on the HUD: a fill, a background and the score factor's text; full
// energy switches all three to their filled look.
class EnergyBar : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "EnergyBar";

  sv::Ref<sv::Image> _bar;
  sv::Ref<sv::Image> _barBg;
  sv::Ref<sv::Text> _text;
  // Normal, then filled.
  std::optional<sv::Sprite> _barSprites[2];
  std::optional<sv::Sprite> _bgSprites[2];
  sv::Color _textColors[2] = {sv::Color::white(), sv::Color::white()};

  void SetText(std::string text);
  void SetProgress(float fill);
  void SetStatus(bool filled);
};

}  // namespace suite
