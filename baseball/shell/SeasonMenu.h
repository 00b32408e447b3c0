#pragma once
#include <array>

#include "baseball/shell/ShellMenu.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UITexture.h"

namespace baseball {

class MySeasonData;

// The season's hub: the next game (date, number, opponent with logo, place and record) with
// arrows through the regular-season schedule, the user's place and record, the play-off round
// and its series score, and the user level badge.
class SeasonMenu : public ShellMenu {
 public:
  static constexpr std::string_view kClassName = "SeasonMenu";
  sv::Ref<sv::UILabel> labelDate, labelGameNum;
  sv::Ref<sv::UITexture> myTexture, aiTexture;
  sv::Ref<sv::UILabel> userRank, userRecord, opponentRank, opponentRecord, opponentName;
  sv::Ref<sv::UILabel> labelType, labelLevel, labelTeamName;
  sv::Ref<sv::GameObject> regularObj, playoffsObj;
  sv::Ref<sv::UILabel> playoffsRecord, playoffsRound;
  std::array<sv::Ref<sv::GameObject>, 3> levelTask;
  sv::Ref<sv::GameObject> buttonRank, maxLevel, yellowObj0, yellowObj1;
  int scheduleNum = 1;

  void Init() override {}
  void OnEnter() override;
  void OnExit() override;
  void Refresh() override { UpdateTeamManager(); }
  void UpdateItem();
  void UpdateTeamManager();
  void UpdateTutorials();
  void OnLeftClick();
  void OnRightClick();
  void OnRankClick();

  // "First Round(BO3)": the round's title and its series length.
  static std::string RoundTitle(int finalNum, bool isShort);

  const sv::MethodTable& Methods() const override;

 private:
  void ShowOpponent(const MySeasonData& season, int game, int opponent, int played);
};

// The menu before a season exists: a welcome and the choice of a short or a long season.
class NewSeasonMenu : public ShellMenu {
 public:
  static constexpr std::string_view kClassName = "NewSeasonMenu";
  sv::Ref<sv::UILabel> labelName, labelWelcome, labelInfo;
  sv::Ref<sv::GameObject> bg;

  void OnEnter() override;
  void OnExit() override;
  void ShortSeason();
  void LongSeason();

  const sv::MethodTable& Methods() const override;
};

}  // namespace baseball
