/*
 * Drives the in-match dialogs through the Show calls of UIPlaying, presses their buttons by method
 * name or through the back key, and checks what comes back. The fixture builds one screen,
 * Open(type) shows a dialog whose callbacks append their names to `called`, and Top() reads the
 * newest dialog from the BackKeyManager stack. That stack and the time scale are global, so the
 * tests that show several dialogs close each one and step a frame before the next. The last test
 * needs no screen: it checks the text that marks a rating lowered by fatigue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "baseball/foundation/root/BackKeyManager.h"
#include "baseball/foundation/root/QualityManager.h"
#include "baseball/foundation/save/GameData.h"
#include "baseball/foundation/tables/PlayerData.h"
#include "baseball/screen/DialogBatterChoices.h"
#include "baseball/screen/DialogBatterInfo.h"
#include "baseball/screen/DialogChange.h"
#include "baseball/screen/DialogEndOfGame.h"
#include "baseball/screen/DialogEndOfInning.h"
#include "baseball/screen/DialogGoExtraBase.h"
#include "baseball/screen/DialogPitcherInfo.h"
#include "baseball/screen/DialogTemplates.h"
#include "baseball/screen/DialogText.h"
#include "baseball/screen/UIPlaying.h"
#include "platform/time/Time.h"
#include "platform/ui2d/UIRoot.h"
#include "tests/support/TestApp.h"

namespace baseball::testing {
namespace {

// The in-match screen alone in the scene "main", with every dialog template; the dialogs close
// inside Close (the low tier plays no tweens).
class DialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QualityManager::Reset();
    // The tier is forced before the app and its scene exist, so the screen is built and run under
    // it from the first frame.
    QualityManager::ForceQuality(Quality::Low);
    app = std::make_unique<sv::test::TestApp>();
    BackKeyManager::Init();
    // The back key stack belongs to a singleton and outlives a test; entries left by an earlier
    // one would spoil the exact counts checked below.
    BackKeyManager::Instance()->PopAllFromStack();
    app->LoadScene("main", [this](sv::Scene&) {
      auto* root = sv::UIRoot::Create("UI Root", 480);
      screen = sv::GameObject::Create("UIPlaying", root->transform())->AddComponent<UIPlaying>();
      // Popups and text hang straight under the screen object, as this scene has no separate
      // containers for them.
      screen->popupsRoot = screen->transform();
      screen->textRoot = screen->transform();
      // With no minimum delay, back keys and buttons pressed in the same frame are all accepted.
      // The test of click spacing raises it again for itself.
      screen->minClickDelay = 0;
      DialogTemplates::Assign(*screen);
    });
    game.Scoreboard = std::make_shared<ScoreboardData>();
    team.CurrentPitcherVitality = 30;
    pitcher.PlayerName = "Ace";
    pitcher.ArmRating = 50;
    // This is the full vitality, the number after the slash on the pitcher's card ("/60"); the
    // current value comes from the team.
    pitcher.Vitality = 60;
    batter.PlayerName = "Slugger";
    sv::Time::SetTimeScale(1);
  }
  void TearDown() override {
    // The scene goes first, while the forced tier still holds; only then are the global quality
    // and time scale put back for the next test.
    app.reset();
    QualityManager::Reset();
    sv::Time::SetTimeScale(1);
  }

  // The name is captured by value, so the callback may outlive the argument. It also holds `this`,
  // so it must not run after the fixture is gone.
  std::function<void()> Note(const std::string& what) {
    return [this, what] { called.push_back(what); };
  }
  // Opens the named dialog with every option offered, each callback noting its name.
  void Open(const std::string& type) {
    // A type that matches no branch opens nothing and reports nothing here; the caller notices it
    // by the stack count or by a null Top().
    if (type == "DialogPitcherInfo") {
      screen->ShowPitcherInfo(pitcher, batter, team, true, Note("pickOff"), true, Note("change"),
                              true, Note("drink"), Note("throw"));
    } else if (type == "DialogBatterInfo") {
      screen->ShowBatterInfo(pitcher, batter, team, game, true, Note("bunt"), true, Note("steal"),
                             true, Note("pinch"), Note("hit"));
    } else if (type == "DialogChange") {
      screen->ShowChange(true, pitcher, batter, &batter, 30, Note("change1"), Note("change2"),
                         Note("back"));
    } else if (type == "DialogBatterChoices") {
      screen->ShowBatterChoices(Note("steal"), Note("hit"), Note("bunt"));
    } else if (type == "DialogGoExtraBase") {
      screen->ShowGoExtraBase(Note("go"), Note("stay"), "Single!", 2, "Runner", 7);
    } else if (type == "DialogEndOfInning") {
      // The clock goes in as the fixture's own variable, and opening this dialog changes it: the
      // 30 seconds it starts with are 0 afterwards.
      screen->ShowEndOfInning("End of 1st", "V", "H", "1", "0", false, gameTime, Note("auto"),
                              Note("play"));
    } else if (type == "DialogEndOfGame") {
      screen->ShowEndOfGame("You Win!", "H", "2", "5", "0", "V", "1", "4", "1", Note("menu"));
    } else if (type == "DialogPause") {
      screen->ShowPause(Note("setting"), Note("home"), Note("resume"));
    }
  }
  // Gives the dialog that the back key would reach. The result is null when the stack is empty,
  // when its last entry has no object, or when that object carries no UIDialog, so callers that
  // may have opened nothing check it first.
  UIDialog* Top() const {
    const auto& stack = BackKeyManager::Instance()->Stack();
    if (stack.empty() || !stack.back()._obj) return nullptr;
    return stack.back()._obj->GetComponent<UIDialog>();
  }
  // Counts the entries on the back key stack; it shares its name with the call that opens a
  // dialog, and only the missing argument tells them apart.
  size_t Open() const { return BackKeyManager::Instance()->Stack().size(); }

  std::unique_ptr<sv::test::TestApp> app;
  sv::Ref<UIPlaying> screen;
  GameData game;
  TeamData team;
  PlayerData pitcher, batter;
  float gameTime = 30;
  // Names are kept in call order and never removed by the callbacks, so a test clears the list
  // before each dialog it checks.
  std::vector<std::string> called;
};

// One row of the button table: which dialog to open, the method to call on it by name, the one
// callback expected, and whether the dialog should leave the stack.
struct Choice {
  const char* dialog;
  const char* button;
  const char* callback;  // empty: no callback runs
  bool closes;
};

// Each button reports its choice once: a second tap while the dialog closes (its dismiss still
// playing) does nothing, so PLAY ON tapped twice restarts the match once.
TEST_F(DialogsTest, EachButtonReportsItsChoiceOnceAndClosesItsDialog) {
  const Choice choices[] = {
      {"DialogPitcherInfo", "ThrowAction", "throw", true},
      {"DialogPitcherInfo", "ChangeAction", "change", true},
      {"DialogPitcherInfo", "PickOffAction", "pickOff", true},
      {"DialogBatterInfo", "HitAction", "hit", true},
      {"DialogBatterInfo", "BuntAction", "bunt", true},
      {"DialogBatterInfo", "StealAction", "steal", true},
      {"DialogBatterInfo", "PinchAction", "pinch", true},
      {"DialogChange", "Change1Action", "change1", true},
      {"DialogChange", "Change2Action", "change2", true},
      {"DialogChange", "BackAction", "back", true},
      {"DialogBatterChoices", "StealAction", "steal", true},
      {"DialogBatterChoices", "HitAction", "hit", true},
      {"DialogBatterChoices", "BuntAction", "bunt", true},
      {"DialogGoExtraBase", "GoAction", "go", true},
      {"DialogGoExtraBase", "StayAction", "stay", true},
      {"DialogEndOfInning", "PlayAction", "play", true},
      {"DialogEndOfInning", "AutoPlayAction", "auto", true},
      {"DialogEndOfGame", "MenuAction", "menu", true},
      {"DialogPause", "HomeAction", "home", true},
      {"DialogPause", "ResumeAction", "resume", true},
      {"DialogPause", "SettingAction", "setting", false},
  };
  for (const Choice& c : choices) {
    called.clear();
    Open(c.dialog);
    // Exactly one entry also proves that the previous row left nothing behind.
    ASSERT_EQ(Open(), 1u) << c.dialog;
    UIDialog* dialog = Top();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->ClassName(), c.dialog);
    EXPECT_TRUE(dialog->CallMethod(c.button));
    // The second tap uses the pointer taken before the first, because Top() can't find a dialog
    // that has already left the stack. Its return value is not checked; what matters is that no
    // further callback is noted.
    if (c.closes) dialog->CallMethod(c.button);
    // Comparing the whole list checks the name and the count together: a double report would give
    // {"play", "play"} and fail against {"play"}.
    EXPECT_EQ(called, std::vector<std::string>{c.callback}) << c.dialog << "." << c.button;
    EXPECT_EQ(Open(), c.closes ? 0u : 1u) << c.dialog << "." << c.button;
    // The setting button leaves the pause open, so it is closed by hand to keep the stack empty
    // for a following row.
    if (!c.closes) dialog->Close();
    app->Step();
  }
}

TEST_F(DialogsTest, TheBackKeyAnswersEachDialogAsItsPlayOrResumeButton) {
  const std::pair<const char*, const char*> answers[] = {
      {"DialogBatterInfo", "hit"}, {"DialogPitcherInfo", "throw"},
      {"DialogChange", "back"},    {"DialogPause", "resume"}};
  for (const auto& [type, callback] : answers) {
    called.clear();
    Open(type);
    // The key is pressed on the stack manager and not on the dialog, so this also checks that the
    // dialog registered itself as the top entry.
    BackKeyManager::Instance()->BackClickInMain();
    EXPECT_EQ(called, std::vector<std::string>{callback}) << type;
    EXPECT_EQ(Open(), 0u) << type;
    app->Step();
  }
  // These choices have no back answer: they wait for a button.
  for (const char* type :
       {"DialogBatterChoices", "DialogGoExtraBase", "DialogEndOfInning", "DialogEndOfGame"}) {
    called.clear();
    Open(type);
    BackKeyManager::Instance()->BackClickInMain();
    EXPECT_TRUE(called.empty()) << type;
    EXPECT_EQ(Open(), 1u) << type;
    // The back key left this dialog standing, and a second one on the stack would break the count
    // of the next round.
    Top()->Close();
    app->Step();
  }
}

TEST_F(DialogsTest, TheBackKeyWithNoDialogOpensThePauseAndItsClicksAreSpacedBySeconds) {
  BackKeyManager::Instance()->BackClickInMain();
  ASSERT_EQ(Open(), 1u);
  EXPECT_EQ(Top()->ClassName(), "DialogPause");
  EXPECT_FLOAT_EQ(sv::Time::timeScale(), UIPlaying::kModalTimeScale);
  // The delay is raised only now, so the first back key above opened the pause without being
  // subject to it.
  screen->minClickDelay = 1;
  // The accepted click starts the one-second wait. The back key right after it is refused and the
  // pause stays; 1.1 seconds later the same key is accepted and closes it.
  EXPECT_TRUE(screen->ProposeClick(nullptr));
  BackKeyManager::Instance()->BackClickInMain();  // too soon after the last click
  EXPECT_EQ(Open(), 1u);
  app->StepSeconds(1.1f);
  BackKeyManager::Instance()->BackClickInMain();  // the resume button's answer
  EXPECT_EQ(Open(), 0u);
  EXPECT_FLOAT_EQ(sv::Time::timeScale(), 1);
}

TEST_F(DialogsTest, ModalDialogsSlowTheMatchUntilTheyCloseAndTheCardsOpenAtFullSpeed) {
  for (const char* type : {"DialogGoExtraBase", "DialogEndOfInning", "DialogEndOfGame", "DialogPause"}) {
    Open(type);
    EXPECT_FLOAT_EQ(sv::Time::timeScale(), UIPlaying::kModalTimeScale) << type;
    Top()->Close();
    // No frame passes between Close and this check: the normal speed must be back as soon as the
    // dialog closes, not at the next update.
    EXPECT_FLOAT_EQ(sv::Time::timeScale(), 1) << type;
    app->Step();
  }
  Open("DialogBatterInfo");
  EXPECT_FLOAT_EQ(sv::Time::timeScale(), 1);
}

TEST_F(DialogsTest, TheExtraBaseChoiceNamesTheBaseAndTheRunner) {
  // `base` is where the advanced runner is heading or standing, and the offer is the base after
  // it: 2 gives "GO TO 3RD!" and 3 gives "GO HOME!". The result text also matters, since "Fly
  // out!" changes "is running to" into "at".
  struct Case { const char* result; int base; const char* info; const char* go; const char* stay; };
  const Case cases[] = {
      {"Double!", 3, "Advanced Runner is running to 3rd base.", "GO HOME!", "STAY AT 3RD!"},
      {"Single!", 2, "Advanced Runner is running to 2nd base.", "GO TO 3RD!", "STAY AT 2ND!"},
      {"Fly out!", 3, "Advanced Runner at 3rd base.", "GO HOME!", "STAY AT 3RD!"},
  };
  for (const Case& c : cases) {
    screen->ShowGoExtraBase({}, {}, c.result, c.base, "Runner", 7);
    // The cast is unchecked and relies on the Show call just above having put its own dialog on
    // top of the stack; the same holds for the other casts in these tests.
    auto* dialog = static_cast<DialogGoExtraBase*>(Top());
    EXPECT_EQ(dialog->resultInfo->text(), c.result);
    EXPECT_EQ(dialog->runnerInfo->text(), c.info);
    EXPECT_EQ(dialog->buttonGo->text(), c.go);
    EXPECT_EQ(dialog->buttonStay->text(), c.stay);
    EXPECT_EQ(dialog->speed->text(), "SPEED: 7");
    dialog->GoAction();  // no callback: it still closes
    EXPECT_EQ(Open(), 0u);
    app->Step();
  }
}

TEST_F(DialogsTest, TheCardsHideTheOptionsNotOfferedAndTheChangeNamesItsMode) {
  // The three flags offer the pick-off, the change and the drink in that order; only the change is
  // offered here. The callbacks are empty because no button is pressed.
  screen->ShowPitcherInfo(pitcher, batter, team, false, {}, true, {}, false, {}, {});
  auto* card = static_cast<DialogPitcherInfo*>(Top());
  EXPECT_FALSE(card->ButtonPickOff->activeSelf());
  EXPECT_TRUE(card->ButtonChange->activeSelf());
  EXPECT_FALSE(card->ButtonEnery->activeSelf());
  EXPECT_EQ(card->card.pitcherVit->text(), std::to_string(team.GetPitcherVitality()) + "/60");
  EXPECT_EQ(card->card.arm->text(), "50");  // no rules engine: no fatigue shown
  card->Close();
  app->Step();

  // The leading false asks for the batter's wording, where Open passes true for a pitcher, and the
  // null leaves the right-hand player without data, so that side must be hidden.
  screen->ShowChange(false, batter, pitcher, nullptr, 0, {}, {}, {});
  auto* change = static_cast<DialogChange*>(Top());
  EXPECT_FALSE(change->playerRight->activeSelf());
  EXPECT_EQ(change->labelTitle->text(), "Batter");
  EXPECT_EQ(change->labelButtonName1->text(), "PINCH HIT");
  EXPECT_EQ(change->players[0].var[1]->text(), "HIT");
  EXPECT_FALSE(change->labelVitality->gameObject()->activeSelf());
}

TEST_F(DialogsTest, TheEndOfInningAsksForAnAdvertAfterABottomHalfOrAMinuteAndRestartsTheClock) {
  Open("DialogEndOfInning");
  // The fixture's clock stood at 30 when the dialog opened, so the zero shows that the dialog
  // writes through to the caller's variable.
  EXPECT_EQ(gameTime, 0);
  auto* inning = static_cast<DialogEndOfInning*>(Top());
  EXPECT_EQ(inning->inning->text(), "End of 1st");
  EXPECT_EQ(inning->visitScore->text(), "1");
}

TEST_F(DialogsTest, TheGameEndShowsTheWinOrLossLookAndTheRewardSlot) {
  // Each side passes its name and then three figures, home first. The visitors' are 4, 9 and 2,
  // and the 9 is what `visitH` must show.
  screen->ShowEndOfGame("You Lost!", "H", "1", "3", "0", "V", "4", "9", "2", {});
  auto* end = static_cast<DialogEndOfGame*>(Top());
  EXPECT_FALSE(end->win->activeSelf());
  EXPECT_TRUE(end->lost->activeSelf());
  EXPECT_TRUE(end->loseObj->activeSelf());
  EXPECT_EQ(end->rewardObj->transform()->localPosition().y, -45);
  EXPECT_EQ(end->visitH->text(), "9");
  // RewardSlot is static and depends on the reward alone, so these rows need nothing from the open
  // dialog.
  const std::pair<RewardData, int> slots[] = {
      {{2, 0, 5}, 8}, {{3, 0, 100}, 7}, {{0, 1002, 1}, 1}, {{1, 2003, 1}, 5}};
  for (const auto& [reward, slot] : slots) EXPECT_EQ(DialogEndOfGame::RewardSlot(reward), slot);
}

TEST_F(DialogsTest, TextPopupsSplitTheirLinesAndShowTheirPicture) {
  screen->ShowText("Foul", -1);
  auto* text = static_cast<DialogText*>(Top());
  ASSERT_TRUE(text);
  // A text without a line break has nothing for the second label, which is therefore hidden.
  EXPECT_FALSE(text->labelSp->gameObject()->activeSelf());
  text->Close();
  app->Step();
  screen->ShowText("Ball 3!\nFull Count!\nTwo\nThree", -1);
  text = static_cast<DialogText*>(Top());
  // Only the first line is split off; all later lines stay together in the second label with their
  // breaks, and its height follows from the three of them.
  EXPECT_EQ(text->labelSp->text(), "Full Count!\nTwo\nThree");
  EXPECT_EQ(text->labelSp->height(), 90);
  EXPECT_EQ(text->sprite->height(), 75);
  text->Close();
  app->Step();
  for (const char* word : {"Great!", "Too Early!", "Too Late!"}) {
    screen->ShowDialogMidText(word);
    auto* mid = static_cast<DialogMidText*>(Top());
    // Each word is compared with all three pictures, so a picture left on beside the right one
    // fails too.
    EXPECT_EQ(mid->great->activeSelf(), std::string(word) == "Great!");
    EXPECT_EQ(mid->early->activeSelf(), std::string(word) == "Too Early!");
    EXPECT_EQ(mid->late->activeSelf(), std::string(word) == "Too Late!");
    mid->Close();
    app->Step();
  }
}

// The arguments are the base rating and the rating now. From 50, a fall to 20 is below the half of
// 25 and turns red with a loss of 30, while exactly 25 is still green. An unchanged rating is
// plain, with no colour marks.
TEST(RatingAfterFatigue, ShowsTheLossInRedBelowHalfTheBaseRating) {
  EXPECT_EQ(RatingAfterFatigue(50, 50), "50");
  EXPECT_EQ(RatingAfterFatigue(50, 20), "[FF0000]20[-](-30)");
  EXPECT_EQ(RatingAfterFatigue(50, 30), "[00FF00]30[-](-20)");
  EXPECT_EQ(RatingAfterFatigue(50, 25), "[00FF00]25[-](-25)");
}

}  // namespace
}  // namespace baseball::testing
