#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Sprite.h"

namespace sv {
class Image;
class Text;
}  // namespace sv

namespace suite {

// The offer of more time or balls when a game runs out: by video when the host has one, else
// for cash; it lapses after `_stayTime` seconds.
class SingleExtraUIManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "SingleExtraUIManager";
  static constexpr float kTimerStep = 0.1f;
  static sv::Ref<SingleExtraUIManager> share;

  sv::Ref<sv::Text> _titleText, _extraText, _costText;
  sv::Ref<sv::Image> _extraImage, _progressImage, _videoImage, _useImage, _costBg;
  std::array<std::optional<sv::Sprite>, 2> _sprites;
  int _extraTime = 15;
  int _extraBall = 3;
  float _stayTime = 8;
  int _extraCost = 2;

  void Awake() override;
  void OnEnable() override;
  void Use();
  void NoUse();
  float timeLeft() const { return _updateTime; }

  const sv::MethodTable& Methods() const override;

 private:
  bool Timed() const;
  sv::Routine Timer(float dt);

  float _updateTime = 0;
};

}  // namespace suite
