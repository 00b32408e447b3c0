#pragma once
#include <memory>

#include "platform/core/EngineSystem.h"
#include "platform/math/Rect.h"
#include "platform/services/SimulatedAdNetwork.h"

namespace sv {

// Runs the ads SDK in the frame loop: delivers its events at the start of each frame, before
// anything else reads input; lets the player close a full-screen ad with its close button
// (the ad keeps the pointer from the game's colliders and toolkit UI meanwhile); counts the
// rewarded video down in real time; draws the banner strip and the full-screen ads over
// everything. One SDK serves the whole run, across scene loads.
class AdsSystem : public EngineSystem {
 public:
  static constexpr SystemSlot kSlot = SystemSlot::Ads;
  AdsSystem();

  // The SDK of the running application.
  static AdsSdk& Sdk();
  // The fill of the simulated network: for the networks made from now on and the current one.
  static void SetFill(AdFill fill);

  AdsSdk& sdk() { return *sdk_; }
  // Absent when a host put its own SDK in place.
  SimulatedAdNetwork* network() { return network_; }
  void Use(std::unique_ptr<AdsSdk> sdk);

  // Where the overlays sit on the screen (pixels from the bottom-left).
  static Rect BannerRect(BannerPosition position);
  static Rect CloseButtonRect();

  void PointerEvents() override;
  void Animate(float deltaTime) override;
  void Draw() override;

 private:
  void DrawFullScreen(const SimulatedAdNetwork& network) const;

  std::unique_ptr<AdsSdk> sdk_;
  SimulatedAdNetwork* network_ = nullptr;
  bool claimedPointer_ = false;
};

}  // namespace sv
