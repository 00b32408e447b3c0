#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/time/Routine.h"

namespace sv {
class Animator;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace sv

namespace tennis {

// A tournament's name and its colour on the screen.
struct TournamentTitle {
  std::string name;
  sv::Color textColor;
};

// The tournament screen after a match: the result over the two players (the winner dances), a
// bar that fills, then (after a win) the bracket of the tournament with the user's marker
// moving on to the next round, or the cup and the bonus round once the third win completes the
// tournament. A loss breaks the tournament. A tap or the full bar goes on; a tap on the
// bracket leaves.
class DanceScene : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "DanceScene";
  static constexpr const char* kSceneName = "Tournament";
  static constexpr const char* kBonusScene = "Bonus";
  static constexpr int kPlaces = 8;

  // Scene settings.
  bool won = true;  // without a MatchInfo
  float duration = 3;
  float revealDelay = 0.4f;
  float indicatorSpeed = 300;  // canvas units per second
  std::string nextScene;
  sv::Color winFog{0.35f, 0.55f, 0.85f, 1}, loseFog{0.3f, 0.3f, 0.35f, 1};
  sv::Ref<sv::Text> title, score, tournamentTitle, tournamentSmallLabel;
  sv::Ref<sv::Slider> bar;
  sv::Ref<sv::GameObject> tournamentInfo, bonusButton;
  sv::Ref<sv::CanvasGroup> tournamentGroup, cupGroup;
  std::vector<TournamentTitle> tournamentNames;
  // The bracket's picture slots: 0 and 1 the user's first match, 2 and 3 the other first-round
  // match, 4 the user in the final, 5 the other finalist.
  std::vector<sv::Ref<sv::Image>> images;
  sv::Ref<sv::RectTransform> playerIndicator;
  std::vector<sv::Ref<sv::RectTransform>> targets;
  // The two players on the stage: the winner dances.
  sv::Ref<sv::Animator> player, opponent;

  // Run-time state.
  bool wonTournament = false;
  bool moveIndicator = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  const sv::MethodTable& Methods() const override;

  void LoadBonus();
  // The colour and caption that stand for the bracket figure at `place` (0 the user).
  static sv::Color PlaceColor(int place);
  static std::string PlaceCaption(int place);

 private:
  sv::Routine Continue();
  sv::Routine AssignTextures(int tournamentMatch);
  sv::Routine LoadScene(bool bonus);
  void Reveal(int slot, int place);
  sv::Vector3 indicatorTarget_;
  bool continuing_ = false, leaving_ = false;
};

}  // namespace tennis
