#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UIWidget.h"

namespace baseball {

// The rewarded-video button of the main menu: one gem or 100 money for a watched video, blue
// while a video is ready, grey otherwise.
class AdsItem : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "AdsItem";
  sv::Ref<sv::GameObject> bgBlue;
  sv::Ref<sv::GameObject> bgGray;
  sv::Ref<sv::UIWidget> gem;
  sv::Ref<sv::UIWidget> money;
  sv::Ref<sv::UILabel> free;
  float updateTime = 2.0f;
  float deltaTime = 0;
  bool isChips = false;
  int64_t serverTime = -1;

  void Awake() override;
  void Update() override;
  void Show();
  void SetChips(bool isReady);
  void SetCoins(bool isReady);
  void ShowAds();

  const sv::MethodTable& Methods() const override;

 private:
  void SetPrize(bool chips, bool isReady);
  bool ready_ = false;
};

}  // namespace baseball
