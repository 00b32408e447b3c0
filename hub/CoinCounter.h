#pragma once
#include <climits>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace sv {
class Text;
class Transform;
}  // namespace sv

namespace hub {

// The shared wallet "Coins" on screen: a badge with a coin and the amount. It shows the stored
// amount from the first frame and follows every change of it, whichever game pays.
class CoinCounter : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "CoinCounter";

  sv::Ref<sv::Text> label;

  void LateUpdate() override;

  // The badge pinned by its `anchor` corner (or edge) to the same place of `parent`, `offset`
  // away; answers the text that shows the amount.
  static sv::Text& Badge(sv::Transform& parent, sv::Vector2 anchor, sv::Vector2 offset);
  // What the win panel's next button adds to the wallet, shown in `parent` as a coin and
  // "+" `amount`: the badge's stored balance plus this is what the next game shows.
  static void Reward(sv::Transform& parent, int amount);

 private:
  int shown_ = INT_MIN;
};

}  // namespace hub
