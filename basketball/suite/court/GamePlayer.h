#pragma once
#include <vector>

#include "basketball/suite/court/ShotTypes.h"
#include "platform/core/Ref.h"

namespace sv {
class Text;
}

namespace suite {

class EnergyBar;
class ShootBase;

// One participant of a match: its shooter, its score and energy (shown on the HUD when the
// labels and bar are set), the score factor the energy bonus doubles, and its statistics.
class GamePlayer {
 public:
  static constexpr float kMaxEnergy = 100;

  sv::Ref<ShootBase> shootor;
  sv::Ref<sv::Text> nameText;
  sv::Ref<sv::Text> scoreText;
  sv::Ref<EnergyBar> energyBar;
  // 2, 4 and 6 points, ball, time.
  std::vector<int> hoopBonus = std::vector<int>(5, 0);

  int Score() const { return _score; }
  void SetScore(int score);
  int ScoreFactor() const { return _scoreFactor; }
  void SetScoreFactor(int factor);
  float Energy() const { return _energy; }
  void SetEnergy(float energy);
  bool EnergyBonus() const { return _energyBonus; }
  void SetEnergyBonus(bool on);
  int HoopBonusCount() const;

  int PosIndex = 0;
  int Shots = 0, Goals = 0, ClearGoals = 0, HoopGoals = 0, MaxCombs = 0, ClearCombs = 0;

  void Reset();
  void InitBall();
  void ResetBallPos();
  // A player steps right and a competitor left, so two shooters at one point stand apart.
  void ResetBallPos(float angle, float z);
  void ResetBallPos(float angle, float z, PositionDirection dir);
  void ClearBalls();

 private:
  int _scoreFactor = 1;
  int _score = 0;
  float _energy = 0;
  bool _energyBonus = false;
};

}  // namespace suite
