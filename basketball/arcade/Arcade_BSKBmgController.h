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

namespace arcade {

// The arcade game's music on its object's audio source: entry 0 of `bmgClips` away from the
// stages, entry 1 at a stage, each looping. A tune that already plays goes on undisturbed, so
// screens that ask for the same music one after another do not restart it.
class Arcade_BSKBmgController : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_BSKBmgController";
  static constexpr int kOutGame = 0;
  static constexpr int kInGame = 1;
  static sv::Ref<Arcade_BSKBmgController> s_Instance;

  std::vector<std::shared_ptr<const sv::AudioClip>> bmgClips;

  void Awake() override;
  void PlayOutGame() { PlayClip(kOutGame); }
  void PlayInGame() { PlayClip(kInGame); }
  void Stop();
  void Pause();
  // When nothing plays: the stage music while a stage is loaded, else the menu music, from the
  // beginning of its clip.
  void Resume();
  bool IsPlaying(int clip) const;

 private:
  void PlayClip(int index);
  sv::AudioSource* Source() const;
};

}  // namespace arcade
