#pragma once
#include "baseball/shell/ShellMenu.h"
#include "platform/ui2d/UILabel.h"

namespace baseball {

class MatchResultData;

// The end of a regular season, of the play-offs or of a cup: the round reached or the title,
// a retry of the lost play-off game or cup round for gems (2, then 5, then 10), and continue.
class ResultMenu : public ShellMenu {
 public:
  static constexpr std::string_view kClassName = "ResultMenu";
  sv::Ref<sv::UILabel> labelTitle, labelInfo;
  sv::Ref<sv::GameObject> champion, result, regular, button;
  sv::Ref<sv::UILabel> chaResult, chaType, butNum, resResult, resType, regRank, regRecord;
  sv::Ref<sv::GameObject> bg;
  int costNum = 0;

  void OnEnter() override;
  void OnExit() override;
  void ShowSeasonTryAgainButton();
  void ShowCupTryAgainButton();
  void ContinueAction();
  void RetryAction();

  // The gem price of the next retry of a game (or round) given the one retried last and its
  // retries so far; -1 when no retry is left.
  static int RetryPrice(int current, int lastRetried, int retries);

  const sv::MethodTable& Methods() const override;

 private:
  void ShowCup(const MatchResultData& data);
  void ShowPlayoffs(const MatchResultData& data, int year);
  void ShowRegular(const MatchResultData& data, int year);
  void OfferRetry(int price);
};

}  // namespace baseball
