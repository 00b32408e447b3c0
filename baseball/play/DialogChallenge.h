#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class GameObject;
class UILabel;
}  // namespace sv

namespace baseball {

// The batting challenge's panels: the start panel with the target and the pitch count, the end
// panel with the score, the record and the reward, the labels the in-match screen fills, and
// the level chain's hand-off to the next game.
class DialogChallenge : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "DialogChallenge";
  static inline sv::Ref<DialogChallenge> instance;
  // How long the start panel stays up.
  static constexpr float kStartShown = 2.5f;

  sv::Ref<sv::GameObject> dialogStart, dialogEnd;
  sv::Ref<sv::UILabel> labelTime, labelScore, labelScoreInEnd, labelRecordNum, labelRewardNum,
      labelRecordUp, labelNewRecord;
  // The chain's number for the scene it sits in: its build index less one, as every chained
  // game counts, so that next() opens the game after it.
  int currentScene = 0;

  void Awake() override;
  void Start() override;
  // The chain's next-level action: full speed, the next challenge level, and the game after
  // this one.
  void next();
  void HideStart();
  const sv::MethodTable& Methods() const override;
};

}  // namespace baseball
