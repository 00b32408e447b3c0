#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class ParticleSystem;
class Text;
}  // namespace sv

namespace hub {

// The tube sort, game 8 of the chain: the player lifts the top ball of a tube and drops it on
// another; three full tubes of one kind each and one empty tube win the level.
class SortingBallVertical : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "SortingBallVertical";
  static constexpr int kFullTubes = 3;
  static constexpr int kEmptyTubes = 1;
  // The last ball lands and the stars burst before the win panel covers them.
  static constexpr float kWinPanelDelay = 0.6f;

  // Set when the object wakes: the chain hands over through it.
  static sv::Ref<SortingBallVertical> instance;
  // Set on the first frame: the tubes reach the game through it.
  static sv::Ref<SortingBallVertical> Instance;

  std::vector<sv::Ref<sv::GameObject>> allobj;  // the tubes of the level
  bool Ballon = false;                          // a lifted ball waits to be dropped
  sv::Ref<sv::GameObject> particlework;
  sv::Ref<sv::GameObject> Removed;  // the lifted ball
  int currentScene = 6;             // this scene's build index - 1
  sv::Ref<sv::Text> coinsText;
  sv::Ref<sv::ParticleSystem> stars;
  sv::Ref<sv::GameObject> TutorialText;

  void Awake() override;
  void Start() override;

  bool CheckTubes();
  // Celebrates at once and shows the win panel kWinPanelDelay later; the level is decided.
  void WinCall();
  void ShowWinPanel();
  // Won: the tubes take no more taps, so what the panel covers stays sorted.
  bool decided() const { return decided_; }
  void next();
  void Reload();
  void nextscene();
  void Checkbool() { Ballon = false; }
  void unCheckbool() { Ballon = true; }

  const sv::MethodTable& Methods() const override;

 private:
  bool decided_ = false;
};

}  // namespace hub
