#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include "basketball/suite/data/BallProfile.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

namespace sv {
class Image;
class Text;
}  // namespace sv

namespace suite {

// One row of the ball store: the ball's picture, ratings, name and price, and either its buy
// part (not owned) or its owned part with the use button or the in-use mark.
class BallItem : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "BallItem";
  using Listener = std::function<void(BallItem&)>;

  sv::Ref<sv::Image> _ballImage, _speedBar, _gripBar, _costImage;
  std::optional<sv::Sprite> _goldSprite, _cashSprite;
  sv::Ref<sv::Text> _itemName, _costText;
  sv::Ref<sv::GameObject> _panel1, _panel2, _inUsingTag, _buttonUse;
  Listener _buyListener, _useListener;
  BallProfile pf;

  void InitItem(const BallProfile& ball);
  void AddBuyListener(Listener listener) { _buyListener = std::move(listener); }
  void AddUseListener(Listener listener) { _useListener = std::move(listener); }
  void Buy();
  // Makes this row's ball the one in use.
  void Use();

  const sv::MethodTable& Methods() const override;
};

}  // namespace suite
