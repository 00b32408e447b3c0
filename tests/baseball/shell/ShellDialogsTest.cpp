/*
 * Checks what the shell's dialogs say, which buttons and keys close them and what they set off. A
 * typical test opens a dialog through the shell, reads its labels and objects, then closes it and
 * waits half a second, because a dialog is still there for a moment after it is told to close.
 * Where the banner or an ad is involved, an attached host records the calls, and its list is
 * cleared or its answers are set before the step being tested.
 */
#include <gtest/gtest.h>

#include "baseball/shell/DialogAutoLoading.h"
#include "baseball/shell/DialogExitGame.h"
#include "baseball/shell/DialogLose.h"
#include "baseball/shell/DialogRequest.h"
#include "baseball/shell/DialogVideoReward.h"
#include "baseball/shell/RewardItem.h"
#include "tests/baseball/shell/ShellFixture.h"

namespace baseball::testing {
namespace {

// The one shown icon of a slot; -1 when none or several show.
int ShownIcon(const RewardItem& item) {
  // -1 also means that nothing has been found yet, so a second active icon ends the search with
  // the same answer as none.
  int shown = -1;
  for (int k = 0; k < RewardItem::kIconCount; ++k) {
    if (!item.obj[k]->activeSelf()) continue;
    if (shown != -1) return -1;
    shown = k;
  }
  return shown;
}

TEST(RewardIconRule, PicksTheIconByTypeAndKeepsOddIdsInTheSlot) {
  struct Case {
    RewardData reward;
    int icon;
  };
  // Type 0 starts at icon 0 for id 1, so id 3 gives 2; type 1 starts at icon 3, so id 4 gives 6.
  // Types 2, 3 and 5 ignore the id. Ids outside the range still give a usable icon: type 1 with id
  // 7 would be 9 and stays at 8, while type 0 falls back to 0 for both 10 and -3.
  const std::vector<Case> cases = {
      {{0, 1, 1}, 0}, {{0, 3, 1}, 2},  {{1, 1, 1}, 3},   {{1, 4, 1}, 6},  {{2, 0, 5}, 8},
      {{3, 0, 9}, 7}, {{5, 2, 1}, 7},  {{0, 10, 1}, 0},  {{1, 7, 1}, 8},  {{0, -3, 1}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RewardItem::IconIndex(c.reward), c.icon) << c.reward.type << " " << c.reward.id;
  }
}

TEST_F(ShellTest, RequestTextsFollowTheirType) {
  auto host = AttachHost();
  LoadPastTutorial();
  // Two batters and one pitcher make the 3 that the trade text must name.
  career().inactiveBatter = {1, 2};
  career().inactivePitcher = {3};
  struct Case {
    RequestType type;
    std::string title, text;
  };
  const std::vector<Case> cases = {
      {RequestType::Restart, "Restart Quick Match",
       "Give up current game wont recieve any rewards. Are you sure to do that?"},
      {RequestType::Skip, "Skip Condition", "Would you cost 5 chips to skip this condition?"},
      {RequestType::Inactive, "Trade", "Would you like to trade all 3 of your inactives for pick?"},
      {RequestType::ResetSeason, "Reset Season?",
       "Are you sure to reset the current season? If do that, you will lose the progress of the "
       "season."},
  };
  for (const Case& c : cases) {
    shell().ShowDialogRequest(c.type, nullptr, nullptr);
    DialogRequest* d = Dialog<DialogRequest>();
    ASSERT_TRUE(d);
    EXPECT_EQ(Text(d->labelName), c.title);
    EXPECT_EQ(Text(d->labelInfo), c.text);
    d->Close();
    Wait(0.5f);
  }
}

TEST_F(ShellTest, RequestButtonsRunTheirActionAndASkipBringsTheBannerBack) {
  auto host = AttachHost();
  LoadPastTutorial();
  std::vector<std::string> ran;
  for (const char* button : {"Yes", "No"}) {
    // Cleared for each button, so a count of one belongs to this round alone.
    host->sent.clear();
    shell().ShowDialogRequest(
        RequestType::Skip, [&] { ran.push_back("yes"); }, [&] { ran.push_back("no"); });
    EXPECT_EQ(host->Count("internalHideFeatureView"), 1u);
    Tap(Dialog<DialogRequest>()->gameObject()->transform()->Find(std::string("Frame/") + button)->gameObject());
    // Checked before the wait: the banner returns with the tap itself, not once the dialog has
    // gone.
    EXPECT_EQ(host->Count("internalShowFeatureView"), 1u) << button;
    Wait(0.5f);
    EXPECT_FALSE(Dialog<DialogRequest>());
  }
  EXPECT_EQ(ran, (std::vector<std::string>{"yes", "no"}));
  // The back key closes a request without running either action.
  shell().ShowDialogRequest(RequestType::Restart, [&] { ran.push_back("yes"); }, nullptr);
  app->Back();
  Wait(0.5f);
  EXPECT_FALSE(Dialog<DialogRequest>());
  EXPECT_EQ(ran.size(), 2u);
}

TEST_F(ShellTest, TheLoseDialogOffersTheFirstPackWithFreePicks) {
  LoadPastTutorial();
  // Packs 1 and 2 both have free picks; the lower index wins, and the label shows its count, 4,
  // not the sum of 6.
  career().draftNum = {0, 4, 2, 0};
  shell().ShowDialogLose();
  DialogLose* d = Dialog<DialogLose>();
  ASSERT_TRUE(d);
  std::vector<bool> shown;
  for (const auto& pack : d->obj) shown.push_back(pack->activeSelf());
  EXPECT_EQ(shown, (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(Text(d->labelNum), "X4");
  EXPECT_TRUE(d->labelNum->gameObject()->activeSelf());
  Tap(d->gameObject()->transform()->Find("Frame/Go")->gameObject());
  EXPECT_TRUE(Active(shell().storeDraftMenu.get()));
  Wait(0.5f);
  EXPECT_FALSE(Dialog<DialogLose>());

  // With no free picks the first pack is shown, and the count and its background are hidden
  // instead of reading zero.
  career().draftNum = {0, 0, 0, 0};
  shell().ShowDialogLose();
  d = Dialog<DialogLose>();
  EXPECT_TRUE(d->obj[0]->activeSelf());
  EXPECT_FALSE(d->obj[1]->activeSelf());
  EXPECT_FALSE(d->labelNum->gameObject()->activeSelf());
  EXPECT_FALSE(d->labelBg->gameObject()->activeSelf());
}

TEST_F(ShellTest, TheAutoLoadingOverlayRunsItsActionOnceAfterASecond) {
  LoadPastTutorial();
  int runs = 0;
  shell().ShowAutoLoading([&] { ++runs; });
  Wait(0.9f);
  EXPECT_EQ(runs, 0);
  // After 0.9 s the first long frame passes the one-second mark at about 1.4 s. Three more follow,
  // in which a second run would show up in the count.
  app->frameTime = 0.5f;  // long frames run it once all the same
  app->Step(4);
  // Back to the normal frame length, which later steps and waits count on.
  app->frameTime = 1.0f / 60.0f;
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(Dialog<DialogAutoLoading>());
}

TEST_F(ShellTest, TheVideoRewardShowsWhatTheVideoPaid) {
  LoadPastTutorial();
  // Icons 8 and 7 are the ones the icon rule gives for reward types 2 and 3.
  for (auto [isChips, icon, amount] : {std::tuple{true, 8, "X1"}, std::tuple{false, 7, "X100"}}) {
    shell().ShowDialogVideoReward(isChips);
    DialogVideoReward* d = Dialog<DialogVideoReward>();
    ASSERT_TRUE(d);
    EXPECT_EQ(ShownIcon(*d->rewardItem), icon);
    EXPECT_EQ(Text(d->rewardItem->labelNum), amount);
    app->Back();
    Wait(0.5f);
    EXPECT_FALSE(Dialog<DialogVideoReward>());
  }
}

TEST_F(ShellTest, TheExitQuestionMakesRoomForTheHostsAdOnlyWhenOneIsReady) {
  auto host = AttachHost();
  LoadPastTutorial();
  shell().ShowDialogExitGame();
  DialogExitGame* d = Dialog<DialogExitGame>();
  EXPECT_EQ(d->button->transform()->localPosition(), sv::Vector3(0, 60, 0));
  d->Close();
  Wait(0.5f);
  // Set before the dialog opens, since the layout is settled by then. The button moves from y = 60
  // down to -150 and the label sits at 250, which leaves the space between them for the ad.
  host->bools["internalIsFulScreenSmallReady"] = true;
  shell().ShowDialogExitGame();
  d = Dialog<DialogExitGame>();
  EXPECT_EQ(d->button->transform()->localPosition(), sv::Vector3(0, -150, 0));
  EXPECT_EQ(d->label->transform()->localPosition(), sv::Vector3(0, 250, 0));
  EXPECT_EQ(host->Count("internalShowFullScreenExitSmall"), 1u);
  app->Back();
  Wait(0.5f);
  // Closing by the back key must also take the host's ad away, and just once.
  EXPECT_EQ(host->Count("internalHideFullScreenSmall"), 1u);
  EXPECT_FALSE(Dialog<DialogExitGame>());
}

}  // namespace
}  // namespace baseball::testing
