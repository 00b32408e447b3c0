#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "sports/golf/GolfTypes.h"

namespace sv {
class AudioClip;
class AudioSource;
}  // namespace sv

namespace golf {

// Golf's result sounds, one of each kind, played on one source.
class GolfSoundManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GolfSoundManager";
  static sv::Ref<GolfSoundManager> instance;

  sv::Ref<sv::AudioSource> fxSource;
  std::shared_ptr<const sv::AudioClip> gameOverFx;
  std::shared_ptr<const sv::AudioClip> gameCompleteFx;
  std::shared_ptr<const sv::AudioClip> shotFx;

  void Awake() override;
  void OnDestroy() override;
  void PlayFx(FxTypes fxTypes);
};

}  // namespace golf
