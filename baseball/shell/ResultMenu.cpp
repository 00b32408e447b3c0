/*
 * Shows how a cup, a playoff run or a regular season ended and takes the user's answer, a paid
 * retry or going on. OnEnter reads the career's matchResult and fills one of three panels; a lost
 * cup or playoff run may also get a retry button, whose price waits in costNum for RetryAction.
 * Both actions need matchResult to be still there and leave through the shell manager. A retry and
 * a lost cup clear the result, while the way to the reward menu keeps it.
 */
#include "baseball/shell/ResultMenu.h"

#include <string>

#include "baseball/foundation/common/Flurry.h"
#include "baseball/foundation/common/FlurryType.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/root/Platform.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellServices.h"
#include "platform/core/GameObject.h"

namespace baseball {
namespace {

using S = ShellServices;

void SetText(const sv::Ref<sv::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// The callers name the runner-up themselves, so the default case is reached only by rank 3 of a
// cup.
const char* RoundName(int rank) {
  switch (rank) {
    case 1: return "First Round";
    case 2: return "Second Round";
    default: return "Third Round";
  }
}

}  // namespace

// The price climbs with each retry of the same game or round. The first costs resetGem[0], then
// one retry made gives resetGem[1] and two give resetGem[2]; after three the answer is -1, no
// offer. Another game or round starts again at resetGem[0].
int ResultMenu::RetryPrice(int current, int lastRetried, int retries) {
  if (current != lastRetried) return GlobeData::resetGem[0];
  if (retries > 2 || retries < 0) return -1;
  return GlobeData::resetGem[static_cast<size_t>(retries)];
}

void ResultMenu::OnEnter() {
  ShellMenu::OnEnter();
  S::Show(bg, true);
  // Hidden before the early return, because RetryAction takes a showing button as proof that
  // costNum is current.
  S::Show(button, false);
  const MyTeamData* career = S::Career();
  if (!career || !career->matchResult) return;
  const MatchResultData& data = *career->matchResult;
  S::Show(champion, false);
  S::Show(result, false);
  S::Show(regular, false);
  switch (data.type) {
    case MatchResultData::Cup: ShowCup(data); break;
    case MatchResultData::Playoffs: ShowPlayoffs(data, career->seasonYears); break;
    default: ShowRegular(data, career->seasonYears); break;
  }
}

void ResultMenu::ShowCup(const MatchResultData& data) {
  SetText(labelTitle, "The end of Cup");
  // Ranks 1 to 4 name the round in which the cup was lost, 4 being the final; another rank counts
  // as the title.
  if (data.rank >= 1 && data.rank <= 4) {
    const bool final = data.rank == 4;
    SetText(resResult, final ? "Cup Runner-up" : RoundName(data.rank));
    SetText(labelInfo, final ? "Great competition, so close to the champion"
                             : "Great competition, but your journey to the end of this cup.");
    S::Show(result, true);
    SetText(resType, "Cup");
    ShowCupTryAgainButton();
    return;
  }
  SetText(chaResult, "Champion");
  S::Show(champion, true);
  if (chaType) chaType->gameObject()->SetActive(false);
  SetText(labelInfo, "Great competition, This is a day of celebration!");
}

void ResultMenu::ShowPlayoffs(const MatchResultData& data, int year) {
  SetText(labelTitle, "The end of " + std::to_string(year) + " playoffs");
  // Turned on again here because ShowCup switches the same label off.
  if (chaType) chaType->gameObject()->SetActive(true);
  if (data.rank >= 1 && data.rank <= 3) {
    const bool final = data.rank == 3;
    SetText(resResult, final ? "World Runner-up" : RoundName(data.rank));
    SetText(labelInfo, final ? "Great competition, so close to the champion"
                             : "Great competition, but your journey to the end of this season.");
    S::Show(result, true);
    SetText(resType, "Playoffs");
    ShowSeasonTryAgainButton();
    return;
  }
  SetText(chaResult, "World Champion!");
  S::Show(champion, true);
  SetText(labelInfo, "Great competition, This is a day of celebration!");
}

void ResultMenu::ShowRegular(const MatchResultData& data, int year) {
  S::Show(regular, true);
  SetText(labelTitle, "The end of " + std::to_string(year) + " regular season");
  SetText(labelInfo, data.isFinal
                         ? "Congratulations, you successfully get into the playoffs!"
                         : "Sorry, your journey to the end of this season. Play well in the new season.");
  SetText(regRank, std::to_string(data.rank));
  // Losses are not stored but derived from the season's length of 30 games, or 8 for a short one:
  // 18 wins show as "18 - 12", and 5 in a short season as "5 - 3".
  SetText(regRecord, std::to_string(data.winNum) + " - " +
                         std::to_string((data.isShort ? 8 : 30) - data.winNum));
}

void ResultMenu::ShowSeasonTryAgainButton() {
  const MyTeamData* career = S::Career();
  const MySeasonData* season = career ? career->seasonData.get() : nullptr;
  if (season) OfferRetry(RetryPrice(season->gameNum, season->resetGameNum, season->resetTime));
}

void ResultMenu::ShowCupTryAgainButton() {
  const MyTeamData* career = S::Career();
  const MyCupData* cup = career ? career->cupData.get() : nullptr;
  if (cup) OfferRetry(RetryPrice(cup->roundNum, cup->resetNum, cup->resetTime));
}

// A negative price leaves the button hidden, as OnEnter set it.
void ResultMenu::OfferRetry(int price) {
  if (price < 0) return;
  costNum = price;
  SetText(butNum, std::to_string(price));
  S::Show(button, true);
}

void ResultMenu::RetryAction() {
  MyTeamData* career = S::Career();
  ShellManager* shell = ShellManager::instance.get();
  if (!career || !career->matchResult || !shell || !S::Shown(button)) return;
  // Copied now, since the result is cleared before the type is needed for the last step.
  const int type = career->matchResult->type;
  // Asked before gems are taken, so a refused click costs nothing.
  if (!shell->ProposeClick(nullptr)) return;
  if (career->gem < costNum) return;
  career->gem -= costNum;
  if (type == MatchResultData::Playoffs && career->seasonData) {
    MySeasonData& season = *career->seasonData;
    // Must run before gameNum is lowered below. A first retry at game 35 stores 35 and a count of
    // 1 and steps back to 34; if the user loses at 35 again, RetryPrice sees the same number and
    // asks for resetGem[1].
    if (season.gameNum == season.resetGameNum) {
      ++season.resetTime;
    } else {
      season.resetGameNum = season.gameNum;
      season.resetTime = 1;
    }
    const auto final = static_cast<size_t>(season.finalNum);
    // Takes back the loss just suffered in this series. A negative finalNum turns into a huge
    // index and is stopped by the size test.
    if (final < season.finalLose.size()) --season.finalLose[final];
    --season.gameNum;
  } else if (type == MatchResultData::Cup && career->cupData) {
    MyCupData& cup = *career->cupData;
    // The round number stays as it is, so the user meets the same round again; only the retry
    // count moves.
    if (cup.roundNum == cup.resetNum) {
      ++cup.resetTime;
    } else {
      cup.resetNum = cup.roundNum;
      cup.resetTime = 1;
    }
  }
  S::RefreshTopBar();
  career->matchResult = nullptr;
  S::Save();
  if (type == MatchResultData::Playoffs) shell->SetSeason();
  else shell->SetCup();
}

void ResultMenu::ContinueAction() {
  MyTeamData* career = S::Career();
  ShellManager* shell = ShellManager::instance.get();
  if (!career || !career->matchResult || !shell || !shell->ProposeClick(nullptr)) return;
  // A copy, because the career's result is dropped below while the rank is still needed for the
  // event.
  const MatchResultData data = *career->matchResult;
  if (data.type != MatchResultData::Cup || data.rank == 5) {
    shell->SetReward();
    return;
  }
  career->cupData = nullptr;
  career->matchResult = nullptr;
  career->SetCupReslut(false);
  // Logs how far from the title the cup ended: 4 for a loss in the first round, 1 for the
  // runner-up.
  Platform::FlurryLogEvent(Flurry::Cup, FlurryType::CupResult, 5 - data.rank);
  S::Save();
  if (AppManager::instance && AppManager::instance->ShouldLevelUp()) shell->SetLevelUp();
  else shell->SetKick();
}

void ResultMenu::OnExit() {
  ShellMenu::OnExit();
  S::Show(bg, false);
}

// Buttons reach the two actions by these names, so the strings must match the ones the layout
// uses.
const sv::MethodTable& ResultMenu::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<ResultMenu>()
                                           .Add("ContinueAction", &ResultMenu::ContinueAction)
                                           .Add("RetryAction", &ResultMenu::RetryAction);
  return table;
}

}  // namespace baseball
