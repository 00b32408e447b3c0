#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class AudioClip;
}

namespace arcade {

// The arcade game's sound effects, played on its object's audio source at the volume the sound
// switch gives: each effect once, over whatever already sounds; the ball's rush of air looping.
class Arcade_BSKSoundController : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_BSKSoundController";
  using Clip = std::shared_ptr<const sv::AudioClip>;
  static sv::Ref<Arcade_BSKSoundController> data;

  std::vector<Clip> ballImpactFloor;
  std::vector<Clip> ballImpactNet;
  std::vector<Clip> ballImpactRing;
  std::vector<Clip> ballImpactSheet;
  std::vector<Clip> ballImpactPole;
  std::vector<Clip> ballWoofs;
  Clip ballInWind;
  Clip goal;
  Clip goalClear;
  Clip goalClearSpecial;
  Clip bonusOpen;
  Clip newRecord;
  Clip gameOver;
  Clip button;
  Clip countDown;
  Clip readyGo;
  Clip getCoins;

  void Awake() override;
  // Volume 1 while the sound switch is on, else 0.
  void CheckAudioStatus();
  void Pause();
  void Resume();
  // Stops the clip that plays and clears it, looping off.
  void Stop();

  void playButton() { PlayOnce(button); }
  void playGetCoins() { PlayOnce(getCoins); }
  void playGoal() { PlayOnce(goal); }
  void playClearGoal() { PlayOnce(goalClear); }
  void playClearSpecialGoal() { PlayOnce(goalClearSpecial); }
  void playNewRecord() { PlayOnce(newRecord); }
  void playGameOver() { PlayOnce(gameOver); }
  void playCountDown() { PlayOnce(countDown); }
  void playReadyGo() { PlayOnce(readyGo); }
  // Starts the rush of air, looping, unless something already sounds.
  void playBallInWind();

 private:
  void PlayOnce(const Clip& clip);
};

}  // namespace arcade
