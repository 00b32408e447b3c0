#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Text;
}

namespace archery {

// The actions of the archery menus' buttons (home, play, shop, store, levels, reset) and the coin
// label, refreshed every frame.
class ArcheryMenuButtons : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ArcheryMenuButtons";

  sv::Ref<sv::Text> AvlblCoins;

  void Update() override;
  void OnHomeClick();
  void OnPlay();
  void OnGoClick();
  void OnStoreClick();
  void OnBackClick();  // the store's way back to the shop
  void OnSkillClick();
  void OnReset();

  const sv::MethodTable& Methods() const override;
};

}  // namespace archery
