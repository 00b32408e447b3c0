/*
 * Passes the panel's inputs on to the current kicker, ShootAI::shareAI, where they are kept for
 * the next shoot() without arguments. Labels are written even when there is no kicker. The curl
 * offset travels the other way, through a static event the kicker raises as it plans a path.
 */
#include "sports/soccer/ShootAIDebug.h"

#include <algorithm>
#include <cmath>

#include "sports/soccer/ShootAI.h"
#include "sports/soccer/TuningText.h"

namespace soccer {

namespace {
constexpr const char* kDirections[] = {"Left", "Right", "Both"};
}

void ShootAIDebug::Start() {
  ShootAI::EventChangeCurveRange.Subscribe(
      this, [this](float offset) { ShowValue(_labelCurveRange, "%.4f", offset); });
}

// The event is static and its handler captures this panel, so the subscription must end with it.
void ShootAIDebug::OnDestroy() { ShootAI::EventChangeCurveRange.Unsubscribe(this); }

void ShootAIDebug::onValueChange_CurveLevel(float level) {
  if (ShootAI::shareAI) ShootAI::shareAI->_curveLevel = level;
  ShowValue(_labelCurveLevel, "%.2f", level);
}

void ShootAIDebug::onValueChange_Difficulty(float difficulty) {
  if (ShootAI::shareAI) ShootAI::shareAI->_difficulty = difficulty;
  ShowValue(_labelDifficulty, "%.2f", difficulty);
}

void ShootAIDebug::onValueChange_Direction(float direction) {
  // Rounded and held to 0..2, the value fits both the enum and kDirections, which share one order:
  // 1.6 gives 2, Both.
  const long side = std::clamp(std::lround(direction), 0L, 2L);
  if (ShootAI::shareAI) ShootAI::shareAI->_shootDirection = static_cast<ShootAI::Direction>(side);
  if (_labelDirection) _labelDirection->SetText(kDirections[side]);
}

void ShootAIDebug::OnClick_Shoot() {
  if (ShootAI::shareAI) ShootAI::shareAI->shoot();
}

const sv::MethodTable& ShootAIDebug::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<ShootAIDebug>()
          .Add("onValueChange_CurveLevel", &ShootAIDebug::onValueChange_CurveLevel)
          .Add("onValueChange_Difficulty", &ShootAIDebug::onValueChange_Difficulty)
          .Add("onValueChange_Direction", &ShootAIDebug::onValueChange_Direction)
          .Add("OnClick_Shoot", &ShootAIDebug::OnClick_Shoot);
  return table;
}

}  // namespace soccer
