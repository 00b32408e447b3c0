#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"

namespace sv {
class MeshRenderer;
}

namespace arcade {

// The store's preview ball, turning about its x axis, in the skin of the ball last selected,
// and the "not enough coins" message.
class Arcade_StoreLayerManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_StoreLayerManager";
  static constexpr float kTurnPerSecond = 30;
  static constexpr const char* kNotEnough = "NOT ENOUGH COINS";
  static sv::Ref<Arcade_StoreLayerManager> s_instance;

  sv::Ref<sv::MeshRenderer> ball;
  sv::Template messageDialog;

  void Awake() override;
  void Update() override;
  void UpdateBall(int id);
  void ShowMessage();
};

}  // namespace arcade
