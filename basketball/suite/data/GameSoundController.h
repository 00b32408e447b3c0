#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class AudioClip;
class AudioSource;
}  // namespace sv

namespace suite {

using Clip = std::shared_ptr<const sv::AudioClip>;

// The suite's sound effects, each played once on its object's source (they overlap), at full
// volume while the sound switch is on and silent while it is off. The balls play their impact
// clips on their own sources from the arrays here.
class GameSoundController : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GameSoundController";
  static sv::Ref<GameSoundController> share;

  sv::Ref<sv::AudioSource> thisAudio;
  std::vector<Clip> ballImpactFloor, ballImpactNet, ballImpactRing, ballImpactHoop;
  std::vector<Clip> cheers, finding, jump;
  Clip button, countDown, victory, defeat, fightBegin, timeOut, hoopBonus, shootBall, comboFire,
      getCoin, rest, slide, timeAlert;

  void Awake() override;
  void Start() override;

  void Resume();
  void Pause();
  void Stop();

  void PlayButton() { Play(button); }
  void PlayCountDown() { Play(countDown); }
  void PlayBegin() { Play(fightBegin); }
  void PlayEnd() { Play(timeOut); }
  void PlayShootBall() { Play(shootBall); }
  void PlaySlide() { Play(slide); }
  void PlayVictory() { Play(victory); }
  void PlayDefeat() { Play(defeat); }
  void PlayRest() { Play(rest); }
  void PlayComboFire() { Play(comboFire); }
  void PlayGetCoins() { Play(getCoin); }
  void HoopBonusShow() { Play(hoopBonus); }
  void PlayTimeAlert() { Play(timeAlert); }
  // An index outside the array plays nothing.
  void PlayCheers(int i) { Play(cheers, i); }
  void PlayFinding(int i) { Play(finding, i); }
  void PlayJump(int i) { Play(jump, i); }

  // Fills every clip with the suite's stand-in sounds.
  void LoadDefaultClips();

 private:
  void Play(const Clip& clip);
  void Play(const std::vector<Clip>& clips, int i);
};

}  // namespace suite
