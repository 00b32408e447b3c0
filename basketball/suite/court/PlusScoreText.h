#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace sv {
class Text;
}

namespace suite {

// The label that pops up on a goal: the points ("+2 pts!") and what kind of goal it was, each
// coloured by the goal type. It pops when activated and hides itself when the pop ends.
class PlusScoreText : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "PlusScoreText";

  sv::Ref<sv::Text> _scoreText;
  sv::Ref<sv::Text> _descText;
  // Indexed by goal type: ring, clean, board.
  std::vector<sv::Color> _colors{{1, 1, 1}, {1, 0.85f, 0.2f}, {0.5f, 0.85f, 1}};
  std::vector<sv::Color> _descColors{{1, 1, 1}, {1, 0.85f, 0.2f}, {0.5f, 0.85f, 1}};
  // The pop: grows past its size and settles, then holds until it hides.
  float popSeconds = 0.25f;
  float holdSeconds = 0.6f;

  void OnEnable() override;

  void SetScore(const std::string& text, int colorIndex);
  void SetDesc(const std::string& text, int colorIndex);
  void AnimationComplete();
  const sv::MethodTable& Methods() const override;
  // "+" and the points followed by " pts!".
  static std::string PointsText(int points);
};

// A score text that an animation plays and then hides; each activation starts it from the pose
// it was authored in.
class ScoreAnimate : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ScoreAnimate";
  void Awake() override;
  void OnEnable() override;
  void AnimationComplete();
  const sv::MethodTable& Methods() const override;

 private:
  sv::Vector3 position_, scale_, euler_;
  sv::Color color_;
};

// Hides its object when the animation that calls it ends.
class AnimateComplete : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "AnimateComplete";
  void Hide();
  const sv::MethodTable& Methods() const override;
};

}  // namespace suite
