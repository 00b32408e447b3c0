/*
 * Plays the challenge mode through its screen and checks the titles, score cards and button groups
 * in each state. Visit() stores the progress and loads the court, EndLevel() wins or loses a
 * level, and ShowAgain() brings the challenge screen back over the result. Cards slide and button
 * groups appear over time, so tests step the clock before reading the later state. Button presses
 * go through the UI by name, while scores and cash are read from the controller and the shared
 * data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basketball/suite/data/GameSDKManager.h"
#include "basketball/suite/modes/ChallengeController.h"
#include "basketball/suite/modes/PanelManager.h"
#include "basketball/suite/screens/ChallengeScorePage.h"
#include "basketball/suite/screens/ChallengeUIManger.h"
#include "basketball/suite/screens/CourtHud.h"
#include "hub/MainCanvasScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/basketball/suite/SuiteCourtFixture.h"
#include "tests/support/ui/UiHelpers.h"

namespace suite {
namespace {

class ChallengeScreenTest : public SuiteCourtFixture {
 protected:
  // The challenge court with `won` levels already won.
  void Visit(int won = 0) {
    // The progress is saved in a scene of its own before the court loads, because the court's
    // screen takes its level from it. With 2 levels won it shows level 3.
    t.LoadScene("Before", [won](sv::Scene&) { SuiteGlobal::Ensure().SaveChallengeProgress({won, 0}); });
    Load(SingleType::CHALLENGE);
    // Fetched anew on each visit, since loading the court again replaces the screen this pointer
    // refers to.
    screen = CourtHud::share->challengeMenu->GetComponent<ChallengeUIManger>();
    ASSERT_NE(screen, nullptr);
  }
  ChallengeController& challenge() { return mode<ChallengeController>(); }
  // A copy of what one card shows, so it stays readable after the screen rebuilds or moves its
  // cards.
  struct Card {
    std::string score;
    bool passed, failed, next;
    float x;
  };
  // Cards come in child order, and each child of the page parent must carry a ChallengeScorePage.
  std::vector<Card> Cards() {
    std::vector<Card> cards;
    for (int i = 0; i < screen->_pageParent->childCount(); ++i) {
      sv::Transform& child = *screen->_pageParent->GetChild(i);
      const auto* card = child.gameObject()->GetComponent<ChallengeScorePage>();
      cards.push_back({card->_scoreText->text(), card->_successTag->activeSelf(), card->_failedTag->activeSelf(),
                       card->_newTag->activeSelf(), child.localPosition().x});
    }
    return cards;
  }
  // Looks at the object's own switch only, so a button group can count as shown even under a
  // hidden parent. An empty reference counts as not shown.
  bool Shown(const sv::Ref<sv::GameObject>& o) { return o && o->activeSelf(); }
  // Plays the level to its end: won by goals or lost on the clock; then the screen shows again,
  // the chain's result panel put away.
  void EndLevel(bool win) {
    challenge().StartLevel();
    CountDown();
    if (win) {
      // Lowered to 3 so that a single clear goal wins the level, whatever its real target is.
      challenge().SetTargetScore(3);
      Goal(GoalType::CLEAR);
    } else {
      // Two seconds beyond the level's time let the clock run out and the loss take effect.
      t.StepSeconds(static_cast<float>(challenge().ChallengeTime) + 2);
    }
    ShowAgain();
  }
  void ShowAgain() {
    hub::MainCanvasScript& chain = *hub::MainCanvasScript::instance;
    for (sv::GameObject* panel : {chain.LevelComplete.get(), chain.LevelFailed.get(), chain.particlework.get()}) {
      panel->SetActive(false);
    }
    challenge()._menuManager->OpenPanel(CourtHud::share->challengeMenu.get());
    t.Step();
  }
  int Cash() { return data().GetUserMoney(MoneyType::Cash); }

  ChallengeUIManger* screen = nullptr;
};

TEST_F(ChallengeScreenTest, ANewLevelShowsTheTargetAndThePlayersCardAndPlays) {
  Visit();
  ASSERT_TRUE(Shown(CourtHud::share->challengeMenu));
  EXPECT_EQ(screen->_titleImage->text(), "NEW LEVEL");
  EXPECT_EQ(screen->_levelText->text(), "1");
  const std::vector<Card> cards = Cards();
  ASSERT_EQ(cards.size(), 2u);
  // The target stays hidden behind "?" until the level is played, and the player's card starts at
  // 0.
  EXPECT_EQ(cards[0].score, "?");
  EXPECT_EQ(cards[1].score, "0");
  EXPECT_TRUE(Shown(screen->_menu1));
  EXPECT_FALSE(Shown(screen->_menu2));
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "PlayButton"));
  CountDown();
  EXPECT_FALSE(Shown(CourtHud::share->challengeMenu));
  // The clock still holds the full time of level 1 here, so the countdown has not used any of it.
  EXPECT_EQ(challenge().LeftTime(), challenge().GetTime(1));
}

// A later visit continues; START OVER forgets the levels won and shows level 1 again.
TEST_F(ChallengeScreenTest, StartingOverForgetsTheLevelsWon) {
  Visit(2);
  EXPECT_EQ(screen->_levelText->text(), "3");
  EXPECT_TRUE(Shown(screen->_menu2));
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "ResetButton"));
  t.Step();
  EXPECT_EQ(data().GetChallengeProgress().level, 0);
  EXPECT_EQ(challenge()._state, ChallengeState::NEW);
  EXPECT_EQ(screen->_levelText->text(), "1");
  EXPECT_TRUE(Shown(screen->_menu1));
}

// A passed level: the target met, then the cards slide on to the next target, the level shown
// moves on, and the milestone mark comes only before a fifth level.
TEST_F(ChallengeScreenTest, APassedLevelSlidesOnToTheNextTarget) {
  // Three levels won means level 4 is played and level 5 comes next, which carries the mark. Four
  // won leads on to level 6, which does not.
  for (auto [won, milestone] : std::vector<std::pair<int, bool>>{{3, true}, {4, false}}) {
    SCOPED_TRACE(won);
    Visit(won);
    const int level = won + 1;
    EndLevel(true);
    EXPECT_EQ(screen->_titleImage->text(), "LEVEL PASSED");
    std::vector<Card> cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    // The card shows the level's regular target, not the 3 that EndLevel() set to win quickly.
    EXPECT_EQ(cards[0].score, std::to_string(challenge().GetTarget(level)));
    EXPECT_TRUE(cards[1].passed);
    EXPECT_EQ(cards[2].score, std::to_string(challenge().GetTarget(level + 1)));
    EXPECT_FALSE(Shown(screen->_menu4));
    // The next button and the new level number come only after the slide, hence the check that
    // _menu4 is hidden before this wait.
    t.StepSeconds(2.7f);
    EXPECT_EQ(screen->_levelText->text(), std::to_string(level + 1));
    cards = Cards();
    EXPECT_NEAR(cards[2].x, screen->_posRight1.x, 1);
    EXPECT_TRUE(cards[2].next);
    EXPECT_TRUE(Shown(screen->_menu4));
    EXPECT_EQ(Shown(screen->_newCheckTag), milestone);
    ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "NextButton"));
    CountDown();
    EXPECT_EQ(challenge()._currentLevel, level + 1);
  }
}

// A lost level offers a retry: for cash only when there is enough, for nothing by video.
TEST_F(ChallengeScreenTest, AFailedLevelRetriesForCashOrByVideo) {
  Visit(1);
  EndLevel(false);
  EXPECT_EQ(screen->_titleImage->text(), "LEVEL FAILED");
  EXPECT_TRUE(Cards()[0].failed);
  EXPECT_EQ(screen->_returnLevelText->text(), "2");
  EXPECT_EQ(screen->_costText->text(), "2");
  t.StepSeconds(2.2f);
  ASSERT_TRUE(Shown(screen->_menu3));
  EXPECT_TRUE(screen->_costImage->gameObject()->activeSelf());
  // The button can be pressed without cash, but the press must leave the level failed.
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "RetryButton"));
  EXPECT_EQ(challenge()._state, ChallengeState::FAILED) << "retried without the cash";
  // Exactly the cost of 2, so the retry must leave 0.
  data().AddUserMoney(MoneyType::Cash, 2);
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "RetryButton"));
  CountDown();
  EXPECT_EQ(Cash(), 0);

  t.StepSeconds(static_cast<float>(challenge().ChallengeTime) + 2);
  // Set before the screen is shown again, so it offers the video and hides the cost. The 5 cash
  // would cover the cost, which shows that the video is preferred and nothing is taken.
  GameSDKManager::share->hasVideo = true;
  data().AddUserMoney(MoneyType::Cash, 5);
  ShowAgain();
  t.StepSeconds(2.2f);
  EXPECT_FALSE(screen->_costImage->gameObject()->activeSelf());
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "RetryButton"));
  EXPECT_EQ(Cash(), 5);
  // The request is still waiting for its answer, so the level has not restarted and the return
  // button can be used.
  EXPECT_EQ(GameSDKManager::share->Pending(GameSDKManager::kVideoRelive), 1);
  // Back to the stored level: the screen of a level to continue.
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "ReturnButton"));
  t.Step();
  EXPECT_EQ(challenge()._state, ChallengeState::CONTINUE);
  EXPECT_EQ(screen->_titleImage->text(), "NEW LEVEL");
  EXPECT_TRUE(Shown(screen->_menu2));
  EXPECT_FALSE(Shown(screen->_menu3));
}

}  // namespace
}  // namespace suite
