#pragma once

namespace sv {
class GameObject;
class Transform;
}  // namespace sv

namespace suite {

// The ball shop of the menu scene: three tabs (coin balls, cash balls, owned balls) over the
// store's list, each row with its price and BUY, or USE, or the in-use tag; RETURN closes it.
class ShopScreen {
 public:
  static constexpr const char* kRowTemplate = "SuiteBallRow";
  static constexpr const char* kTipTemplate = "SuiteTipDialog";

  // Made switched off, to be opened as a sub-panel.
  static sv::GameObject& Build(sv::Transform& canvas);
};

}  // namespace suite
