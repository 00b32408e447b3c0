#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace sv {
class Button;
class GameObject;
class Image;
}  // namespace sv

namespace archery {

// One bow card of the bow shop. A locked bow is bought with coins (only with more coins than
// its price) and cannot be chosen before; an owned one is chosen by a click on the card, and the
// bow controller shows the chosen bow ("Bow").
class UpgradeBowScript : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "UpgradeBowScript";

  int bow = 0;
  int BowPrice = 0;
  sv::Ref<sv::Button> card, LockButton;
  sv::Ref<sv::Image> cardImage, selectBox;
  sv::Ref<sv::GameObject> priceBox;
  sv::Color ActiveSprt{0.95f, 0.9f, 0.75f}, InActiveSprt{0.45f, 0.45f, 0.45f};
  sv::Color selectSprt{0.3f, 0.3f, 0.35f, 0.6f}, selectedSprt{0.2f, 0.85f, 0.3f};
  sv::Color unlockSprt{0.6f, 0.15f, 0.15f, 0.6f};

  void Start() override;
  void Update() override;
  void onSelectArrow();
  void onLockClick();

  const sv::MethodTable& Methods() const override;

 private:
  void ShowOwned(bool owned);
};

}  // namespace archery
