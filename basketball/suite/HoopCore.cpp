/*
 * Holds the hoop's current bonus and plays its effects. ShowBonus() draws a bonus from the
 * percentages set earlier, HideBonus() clears it, and both announce the change through a static
 * event.
 */
#include "basketball/suite/HoopCore.h"

#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/Haptics.h"

namespace suite {

sv::Ref<HoopCore> HoopCore::share;
sv::Event<bool> HoopCore::EventBonusShow;

void HoopCore::Awake() { share = this; }

// Also tells listeners that no bonus is showing at the start.
void HoopCore::Start() { HideBonus(); }

sv::Vector3 HoopCore::PlayerPosition() const {
  return _playerTargetPos ? _playerTargetPos->position() : transform()->position();
}

void HoopCore::SetPercent(int score, int ball, int time) {
  _scorePercent = score;
  _ballPercent = ball;
  _timePercent = time;
}

void HoopCore::ShowBonus() {
  // A bonus already on show is kept, not drawn again.
  if (_isShowing) return;
  _isShowing = true;
  EventBonusShow.Raise(true);
  const int n = sv::Random::Range(1, 101);
  const int m = sv::Random::Range(1, 100);
  const HoopBonusDraw draw = HoopBonusDraw::Pick(n, m, _scorePercent, _ballPercent);
  _bonusType = draw.type;
  _value = draw.value;
  _sprite = draw.sprite;
  _edgeColor = draw.color;
}

void HoopCore::HideBonus() {
  _isShowing = false;
  EventBonusShow.Raise(false);
  _bonusType = HoopBonusType::NONE;
  _value = 0;
}

void HoopCore::PlayGoalEffect(int index) {
  // Indices outside 0 to 2 and empty slots are ignored.
  if (index >= 0 && index < 3 && _goalEffects[index]) _goalEffects[index]->Play();
}

void HoopCore::PlayHitEffect() {
  // Hits count only during a bonus; the vibration comes even without a particle effect.
  if (!_isShowing) return;
  sv::Haptics::HeavyImpact();
  if (_hitEffect) _hitEffect->Play();
}

}  // namespace suite
