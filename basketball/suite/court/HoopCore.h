#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "basketball/suite/court/HoopBonusDraw.h"
#include "basketball/suite/court/ShotTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

#include "platform/math/Color.h"
#include "platform/ui/Sprite.h"

namespace sv {
class Image;
class ParticleSystem;
class Transform;
}  // namespace sv

namespace suite {

// The hoop: shows one random bonus at a time (points, a ball or seconds) drawn from the
// mode's chances, and plays the goal and backboard-hit effects.
class HoopCore : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "HoopCore";
  static sv::Ref<HoopCore> share;
  static sv::Event<bool> EventBonusShow;

  HoopBonusType _bonusType = HoopBonusType::NONE;
  int _value = 0;
  bool _isShowing = false;
  int _scorePercent = 0, _ballPercent = 0, _timePercent = 0;
  // The sign and edge colour of the bonus on show.
  int _sprite = 0, _edgeColor = 0;
  sv::Ref<sv::Image> _hoopEdge;
  std::vector<sv::Color> _edgeColors;
  sv::Ref<sv::Image> _bonusImage;
  // 2, 4 and 6 points, ball, time.
  std::vector<std::optional<sv::Sprite>> _bonusSprites;
  sv::Ref<sv::Transform> _playerTargetPos;
  sv::Ref<sv::ParticleSystem> _goalEffects[3];
  sv::Ref<sv::ParticleSystem> _hitEffect;

  void Awake() override;
  void Start() override;

  HoopBonusType BonusType() const { return _bonusType; }
  int BonusValue() const { return _value; }
  bool IsBonusShow() const { return _isShowing; }
  sv::Vector3 PlayerPosition() const;
  void SetPercent(int score, int ball, int time);
  void ShowBonus();
  void HideBonus();
  void PlayGoalEffect(int index);
  void PlayHitEffect();

  static constexpr float kFadeSeconds = 0.2f;

 private:
  // The edge in the bonus's colour and the sign fade in from transparent.
  void FadeIn();
  void Clear(sv::Image* image);
};

}  // namespace suite
