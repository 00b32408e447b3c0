/*
 * Adds up points from the balls' shared basket event while enabled, rewriting the label after each
 * one.
 */
#include "basketball/arcade/HoldToShootScore.h"

#include <string>

#include "basketball/arcade/Arcade_BSKBall.h"
#include "platform/ui/Text.h"

namespace arcade {

void HoldToShootScore::OnEnable() {
  Arcade_BSKBall::OnBallIn.Subscribe(this, [this](int points) {
    score += points;
    Show();
  });
  Show();
}

// The handler captures this component, so it must not stay subscribed.
void HoldToShootScore::OnDisable() { Arcade_BSKBall::OnBallIn.Unsubscribe(this); }

void HoldToShootScore::Show() {
  if (label) label->SetText(std::to_string(score));
}

}  // namespace arcade
