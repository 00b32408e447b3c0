/*
 * Holds one participant's match values and passes changes on to the HUD and the shooter. The
 * setters store the value before they show it, so the numbers stay right for a participant without
 * labels or a bar. The ball methods forward to the shooter and do nothing when there is none.
 */
#include "basketball/suite/court/GamePlayer.h"

#include <numeric>
#include <string>

#include "basketball/suite/court/EnergyBar.h"
#include "basketball/suite/court/ShootBase.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Text.h"

namespace suite {

void GamePlayer::SetScore(int score) {
  _score = score;
  if (scoreText) scoreText->SetText(std::to_string(score));
}

void GamePlayer::SetScoreFactor(int factor) {
  _scoreFactor = factor;
  if (energyBar) energyBar->SetText("X" + std::to_string(factor));
}

void GamePlayer::SetEnergy(float energy) {
  // Out-of-range energy is cut, not refused: 130 is stored as 100 and fills the bar to 1, and -5
  // is stored as 0.
  _energy = sv::Mathf::Clamp(energy, 0.0f, kMaxEnergy);
  if (energyBar) energyBar->SetProgress(_energy / kMaxEnergy);
}

void GamePlayer::SetEnergyBonus(bool on) {
  _energyBonus = on;
  if (shootor) shootor->SetBallFire(on);
  if (energyBar) energyBar->SetStatus(on);
}

int GamePlayer::HoopBonusCount() const {
  return std::accumulate(hoopBonus.begin(), hoopBonus.end(), 0);
}

void GamePlayer::Reset() {
  // The values go through their setters, so the labels, the bar and the burning ball return to
  // their starting look along with the numbers.
  SetScore(0);
  SetScoreFactor(1);
  SetEnergy(0);
  SetEnergyBonus(false);
  Shots = Goals = ClearGoals = HoopGoals = MaxCombs = ClearCombs = 0;
  // Zeroed in place, so the list keeps its size and its slots stay valid to index.
  std::fill(hoopBonus.begin(), hoopBonus.end(), 0);
  ClearBalls();
}

void GamePlayer::InitBall() {
  if (shootor) shootor->Init();
}

void GamePlayer::ResetBallPos() {
  if (shootor) shootor->ResetPos();
}

void GamePlayer::ResetBallPos(float angle, float z) {
  if (!shootor) return;
  const bool player = shootor->SType() == ShootorType::PLAYER;
  shootor->ResetPos(angle, z, player ? PositionDirection::RIGHT : PositionDirection::LEFT);
}

void GamePlayer::ResetBallPos(float angle, float z, PositionDirection dir) {
  if (shootor) shootor->ResetPos(angle, z, dir);
}

void GamePlayer::ClearBalls() {
  if (shootor) shootor->ClearBalls();
}

}  // namespace suite
