#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UISprite.h"

namespace baseball {

// One draft pack of the draft shop: its logo, name, description and guarantee, and its button,
// which shows the free picks owned or the pack's price; the button opens the pack.
class DraftItem : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "DraftItem";
  sv::Ref<sv::UILabel> labelName, labelInfo, labelYellow, labelNum, labelButton;
  std::array<sv::Ref<sv::GameObject>, 4> logo;
  sv::Ref<sv::UISprite> spriteMoney;
  int id = 0;

  // Pack index 0..3.
  void Set(int index);
  void BuyAction();
  void OnPurchaseFinished(bool success);

  const sv::MethodTable& Methods() const override;
};

// The draft shop's offer to trade every inactive player for one free pick.
class TradeItem : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TradeItem";
  sv::Ref<sv::UILabel> labelInfo;

  void Set();
  void TradeAction();

  const sv::MethodTable& Methods() const override;
};

}  // namespace baseball
