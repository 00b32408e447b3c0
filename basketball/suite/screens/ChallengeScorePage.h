#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Text;
}

namespace suite {

// A score card of the challenge screen: a number with a passed, failed or new mark.
class ChallengeScorePage : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ChallengeScorePage";

  sv::Ref<sv::Text> _scoreText;
  sv::Ref<sv::GameObject> _successTag, _failedTag, _newTag;

  void SetScore(int score);
  void Success();
  void Failed();
  void NewTarget();
};

}  // namespace suite
