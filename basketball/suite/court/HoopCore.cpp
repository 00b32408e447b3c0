/*
 * Runs the hoop's bonus from draw to removal. ShowBonus rolls a bonus, stores it and fades its
 * sign and edge in, and HideBonus makes both transparent and empties the stored bonus. _isShowing
 * ties the two together and also gates the hit effect. Awake publishes the instance in share,
 * which is not set before that.
 */
#include "basketball/suite/court/HoopCore.h"

#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/Haptics.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace suite {

sv::Ref<HoopCore> HoopCore::share;
sv::Event<bool> HoopCore::EventBonusShow;

void HoopCore::Awake() { share = this; }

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
  // A call while a bonus is on show keeps that bonus and raises no second event.
  if (_isShowing) return;
  _isShowing = true;
  // Raised before the draw, so a listener that reads the type or value here does not see the new
  // bonus yet.
  EventBonusShow.Raise(true);
  // The upper bound is exclusive: n runs from 1 to 100 and m from 1 to 99, which splits into three
  // equal runs of 33.
  const int n = sv::Random::Range(1, 101);
  const int m = sv::Random::Range(1, 100);
  const HoopBonusDraw draw = HoopBonusDraw::Pick(n, m, _scorePercent, _ballPercent);
  _bonusType = draw.type;
  _value = draw.value;
  _sprite = draw.sprite;
  _edgeColor = draw.color;
  FadeIn();
}

void HoopCore::FadeIn() {
  // A colour index past the end of the list falls back to white.
  const bool known = _edgeColor < static_cast<int>(_edgeColors.size());
  const sv::Color edge = known ? _edgeColors[_edgeColor] : sv::Color::white();
  if (_hitEffect) _hitEffect->startColor = sv::Color(edge.r, edge.g, edge.b, 1);
  if (_hoopEdge) {
    _hoopEdge->SetColor(sv::Color(edge.r, edge.g, edge.b, 0));
    sv::Tweens::Fade(*_hoopEdge, 1, kFadeSeconds);
  }
  if (_bonusImage) {
    // With too short a list the image keeps the sprite it had.
    if (_sprite < static_cast<int>(_bonusSprites.size())) _bonusImage->SetSprite(_bonusSprites[_sprite]);
    Clear(_bonusImage.get());
    sv::Tweens::Fade(*_bonusImage, 1, kFadeSeconds);
  }
}

void HoopCore::Clear(sv::Image* image) {
  if (!image) return;
  sv::Color c = image->color();
  c.a = 0;
  image->SetColor(c);
}

void HoopCore::HideBonus() {
  _isShowing = false;
  // Raised before the type and value are cleared, so listeners can still read the bonus that ends.
  // Start comes through here too, so they also hear false when the hoop starts.
  EventBonusShow.Raise(false);
  Clear(_hoopEdge.get());
  Clear(_bonusImage.get());
  _bonusType = HoopBonusType::NONE;
  _value = 0;
}

void HoopCore::PlayGoalEffect(int index) {
  if (index >= 0 && index < 3 && _goalEffects[index]) _goalEffects[index]->Play();
}

void HoopCore::PlayHitEffect() {
  if (!_isShowing) return;
  sv::Haptics::HeavyImpact();
  if (_hitEffect) _hitEffect->Play();
}

}  // namespace suite
