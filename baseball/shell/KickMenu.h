#pragma once
#include "baseball/shell/RewardItem.h"
#include "baseball/shell/ShellMenu.h"
#include "platform/ui2d/UILabel.h"

namespace baseball {

class MyTeamData;

// The play menu: start or resume a quick game, a season or a cup (with its entry fee and a prize
// re-drawn every hour while no cup runs), or start the batting challenge; locked modes show a
// lock.
class KickMenu : public ShellMenu {
 public:
  static constexpr std::string_view kClassName = "KickMenu";
  static constexpr const char* kQuickGameId = "QuickGame";
  sv::Ref<sv::GameObject> startGame, resumeGame;
  sv::Ref<sv::UILabel> labelScore;
  sv::Ref<sv::GameObject> startSeason, resumeSeason;
  sv::Ref<sv::UILabel> seasonYear, seasonGameNum;
  sv::Ref<sv::GameObject> startCup, resumeCup;
  sv::Ref<sv::UILabel> cupRound, cupPrice;
  sv::Ref<RewardItem> reward;
  sv::Ref<sv::UILabel> labelRewardTime;
  sv::Ref<sv::GameObject> startChallenge;
  sv::Ref<sv::UILabel> labelRecord;
  sv::Ref<sv::GameObject> lockBatter, lockSeason, lockCup;

  void OnEnter() override;
  void OnExit() override;
  void Update() override;
  void UpdateItem();
  void UpdateTutorials();
  // Draws a new prize once the stored one's hour has run out.
  void JudgeRewardTime();
  void UpdateReward();

  void QuickGameAction();
  void RestartAction();
  void SeasonAction();
  void CupAction();

  // "1st Game(1/30)" of a season, or "PlayOffs".
  static std::string SeasonGameText(int gameNum, bool isShort, bool playOffs);

  const sv::MethodTable& Methods() const override;

 private:
  void UpdateQuickGame(const MyTeamData& career);
  void UpdateSeason(const MyTeamData& career);
  void UpdateCup(MyTeamData& career);
  void UpdateChallenge(const MyTeamData& career);
  void DrawPrize(MyTeamData& career);
};

}  // namespace baseball
