/*
 * Declares a screen that works out its figures when enabled and keeps the best-score flag until
 * MoveIn, a frame later, has MoveEnd show the tag.
 */
#pragma once
#include <array>
#include <string_view>

#include "basketball/suite/screens/SingleStats.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace suite {

class SingleModelController;

// The game-over screen: the figures, the coins won and a tag for a new best.
class SingleGameOverUIManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "SingleGameOverUIManager";

  // An empty entry is skipped when the figures are filled in.
  std::array<sv::Ref<sv::Text>, SingleStats::kTexts> _infoTexts;
  sv::Ref<sv::GameObject> _highScoreTag;
  sv::Ref<sv::Text> _rewardText;
  int currentscene = 0;

  void OnEnable() override;
  void Home();
  void Replay();
  void NextLevel();
  void MoveEnd();
  bool isHighScore() const { return _isHighScore; }

  const sv::MethodTable& Methods() const override;

 private:
  sv::Routine MoveIn();

  // Taken afresh at each enable, and used again by Replay.
  sv::Ref<SingleModelController> _controller;
  bool _isHighScore = false;
};

}  // namespace suite
