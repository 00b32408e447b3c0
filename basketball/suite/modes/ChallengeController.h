#pragma once
#include <string_view>
#include <vector>

#include "basketball/suite/data/SuiteRecords.h"
#include "basketball/suite/modes/SingleModelController.h"

namespace suite {

enum class ChallengeState { NEW = 0, CONTINUE = 1, SUCCESS = 2, FAILED = 3 };

// The challenge: numbered levels, each a target score against a clock, played from random
// spots. Reaching the target wins the level at once; the level reached is kept, so the next
// visit starts at the one after. A level's result shows on the level chain's panels.
class ChallengeController : public SingleModelController {
 public:
  static constexpr std::string_view kClassName = "ChallengeController";
  // Each level past the tables asks this many more points, and gives this many more seconds.
  static constexpr int kStepPastTable = 250;

  // Level 1 is a minute to score 20: most of a new player's dozen shots. Each level after asks
  // a few points more in the same minute.
  std::vector<int> _challengeLevelScores{20, 24, 28, 32, 36, 40, 45, 50, 55, 60};
  std::vector<int> _challengeLevelTime{60, 60, 60, 60, 60, 60, 60, 60, 60, 60};
  sv::Ref<sv::GameObject> _challengeMenu;
  sv::Ref<sv::Text> _targetText;
  sv::Ref<sv::Text> _targetTextForMenu;
  sv::Ref<sv::Text> _ChallengeTimeForMenu;
  sv::Ref<sv::Text> _TutorialForMenu;
  // Also the menu's level label.
  sv::Ref<sv::Text> _levelTextForMenu;
  int _currentLevel = 1;
  ChallengeProgress _progress;
  ChallengeState _state = ChallengeState::NEW;
  int ChallengeTime = 60;

  void Start() override;
  // The back key on a level's result goes back to the challenge's menu.
  void Update() override;
  void StartGame() override;
  void Relive(int extra) override;
  void OnGoal(GoalType type) override;
  void OnFail() override;
  void TimeOutDoSomething() override;
  bool ReliveOffered() const override;

  int GetTarget(int level) const { return FromTable(_challengeLevelScores, level); }
  int GetTime(int level) const { return FromTable(_challengeLevelTime, level); }
  int TargetScore() const { return targetScore_; }
  void SetTargetScore(int score);
  void Init();
  void StartLevel();
  void NextLevel();
  void ResetLevel();
  void ResetProgress();
  void ReturnLevel() { StartGame(); }
  void RetryLevel() { StartLevel(); }
  // The fail panel's skip: a rewarded video passes the level, as the chain's skip passes a game.
  void SkipLevel();
  // The menu's play button: the next level after a win, else this one.
  void PlayFromMenu();

  const sv::MethodTable& Methods() const override;

 private:
  static int FromTable(const std::vector<int>& table, int level);
  std::string LevelName() const;
  void AfterShot();
  // This level is won already (a goal reached the target before the clock ran out).
  bool Won() const;
  void WinLevel();
  // The clock ran out on a level not yet won: won if the target is reached, else lost.
  void Settle();

  int targetScore_ = 0;
};

}  // namespace suite
