/*
 * Checks what the court's screens show against the state of the game behind them: header counters,
 * result screens, the match pause and the message dialog. The ModeScreens tests load a mode, run
 * its countdown, score or miss through the fixture and then read the panels and texts reached
 * through CourtHud::share. Loading a mode sets up the court anew, so controllers and screens are
 * looked up again after a load. The dialog test needs no court and builds its own scene in a
 * TestApp.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basketball/suite/modes/ChallengeController.h"
#include "basketball/suite/modes/PanelManager.h"
#include "basketball/suite/screens/CourtHud.h"
#include "basketball/suite/screens/MessageDialog.h"
#include "basketball/suite/screens/ModeResultScreen.h"
#include "basketball/suite/screens/PausePanel.h"
#include "basketball/suite/screens/SingleMainMenu.h"
#include "hub/CanvasKit.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/basketball/suite/SuiteCourtFixture.h"
#include "tests/support/ui/UiHelpers.h"

namespace suite {
namespace {

using ModeScreens = SuiteCourtFixture;

// A null reference counts as hidden, so a header without a given panel passes the same check as
// one that has it switched off. activeSelf reads the object's own switch, not that of its parents.
bool Shown(const sv::Ref<sv::GameObject>& object) { return object && object->activeSelf(); }

// The header shows the clock for the timed modes, target and clock in the challenge, the
// balls otherwise, and the player's name.
TEST_F(ModeScreens, TheHeaderShowsTheCountersOfTheMode) {
  struct Case {
    SingleType type;
    int court;
    bool time, balls, target;
  };
  // Columns after the court are clock, balls and target. The challenge alone expects two of them;
  // the other modes expect exactly one, either the clock or the balls.
  const std::vector<Case> cases{{SingleType::CHALLENGE, 1, true, false, true},
                                {SingleType::ARCADE, 2, false, true, false},
                                {SingleType::TIME_ATTACK, 3, true, false, false},
                                {SingleType::NOT_MISS, 4, false, true, false},
                                {SingleType::FREE_THROW, 5, false, true, false},
                                {SingleType::THREE_POINT, 5, true, false, false}};
  sv::Prefs::SetString("User_Name", "Rowan");
  for (const Case& c : cases) {
    SCOPED_TRACE(SingleTypeName(c.type));
    Load(c.type, c.court);
    // The challenge has its level started by hand before the countdown; the other modes go
    // straight to it.
    if (c.type == SingleType::CHALLENGE) mode<ChallengeController>().StartLevel();
    CountDown();
    const auto& header = *CourtHud::share->mainMenu->GetComponent<SingleMainMenu>();
    EXPECT_EQ(Shown(header._timePanel), c.time);
    EXPECT_EQ(Shown(header._ballPanel), c.balls);
    EXPECT_EQ(Shown(header._targetPanel), c.target);
    EXPECT_EQ(header._playerName->text(), "Rowan");
  }
}

// Each counted or timed mode ends on its own result screen: its figures, then its buttons;
// PLAY AGAIN starts a new game of the mode.
TEST_F(ModeScreens, EachModeEndsOnItsResultScreenWhoseButtonsFollow) {
  Load(SingleType::ARCADE, 2);
  ModeResultScreen* result = CourtHud::share->resultScreen.get();
  // The HUD holds the screen by its base type, so the cast proves that the arcade's own kind was
  // put there.
  ASSERT_NE(dynamic_cast<ArcadeUIManager*>(result), nullptr);
  EXPECT_EQ(result->_controller.get(), &mode());
  CountDown();
  // Ten shots end the arcade game: two goals, seven misses, one goal. A clear goal is worth 3 and
  // the normal one 2, so the score is 3 + 2 + 3 = 8, and with no earlier record the high score is
  // 8 too. Three goals in ten shots give 30%. The longest run is 2, because the misses separate
  // the last goal from the first two.
  Goal(GoalType::CLEAR);
  Goal(GoalType::NORMAL);
  for (int i = 0; i < 7; ++i) Miss();
  Goal(GoalType::CLEAR);
  // The game over does not open on the last shot itself, so time has to pass before the menu is
  // checked.
  t.StepSeconds(1.5f);
  ASSERT_TRUE(Open(mode()._gameOverMenu));
  EXPECT_EQ(result->_scoreText->text(), "8");
  EXPECT_EQ(result->_highScoreText->text(), "8");
  EXPECT_EQ(result->_shotsText->text(), "10");
  EXPECT_EQ(result->_goalsText->text(), "3");
  EXPECT_EQ(result->_clearGoalsText->text(), "2");
  EXPECT_EQ(result->_successText->text(), "30%");
  EXPECT_EQ(result->_maxCombsText->text(), "2");
  EXPECT_TRUE(Shown(result->_menu));
  EXPECT_EQ(data().GetSingleRecord(SingleType::ARCADE), 8);
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "AgainButton"));
  t.Step();
  EXPECT_FALSE(Open(mode()._gameOverMenu));
  EXPECT_FALSE(Shown(result->_menu));
  // The score is read after the new countdown, so a leftover 8 from the first game would show
  // here.
  CountDown();
  EXPECT_EQ(mode().GetScore(), 0);
}

// Arcade is left out because the test above covers it. Holds must agree with the _controller link,
// which ties the screen to the mode now loaded.
TEST_F(ModeScreens, EveryCountedOrTimedModeHasTheScreenOfItsController) {
  for (auto [type, court] : std::vector<std::pair<SingleType, int>>{{SingleType::TIME_ATTACK, 3},
                                                                     {SingleType::NOT_MISS, 4},
                                                                     {SingleType::FREE_THROW, 5},
                                                                     {SingleType::THREE_POINT, 5}}) {
    Load(type, court);
    ModeResultScreen* result = CourtHud::share->resultScreen.get();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->_controller.get(), &mode()) << SingleTypeName(type);
    EXPECT_TRUE(result->Holds(mode()));
  }
  // The challenge has no result screen of this kind, so the HUD's reference must be empty and not
  // left over from the mode loaded before it.
  Load(SingleType::CHALLENGE);
  EXPECT_EQ(CourtHud::share->resultScreen.get(), nullptr);
}

// A result screen without a controller fills nothing and opens no buttons.
TEST_F(ModeScreens, AResultScreenWithoutAControllerShowsNothing) {
  Load(SingleType::ARCADE, 2);
  sv::GameObject& panel = *sv::GameObject::Create("Spare");
  // The panel is off while its fields are filled, so switching it on later meets a fully wired
  // screen that lacks nothing but the controller. The label starts as "-" to make a text written
  // by mistake visible.
  panel.SetActive(false);
  auto& spare = *panel.AddComponent<TimeAttackUIManager>();
  spare._buttonManager = panel.AddComponent<PanelManager>();
  spare._menu = sv::GameObject::Create("SpareButtons", panel.transform());
  spare._menu->SetActive(false);
  spare._scoreText = &hub::CanvasKit::Label(hub::CanvasKit::Box("S", *panel.transform(), {10, 10}), "-", 10,
                                            sv::Color::white());
  EXPECT_FALSE(spare.Holds(mode()));
  panel.SetActive(true);
  t.Step();
  EXPECT_EQ(spare._scoreText->text(), "-");
  EXPECT_FALSE(Shown(spare._menu));
}

// The match pause marks the game paused (no shots) while time runs on; RESUME clears it.
TEST_F(ModeScreens, TheMatchPauseLetsTimeRunOn) {
  Load(SingleType::ARCADE, 2);
  // The single-player controller has to be gone, which takes a step, before a plain GameController
  // is created; the assertion below makes sure that the new one became GameController::share.
  sv::Object::Destroy(mode().gameObject());
  t.Step();
  auto& match = *sv::GameObject::Create("Match")->AddComponent<GameController>();
  t.Step();
  ASSERT_EQ(GameController::share.get(), &match);
  match._isTimeOut = false;
  // Not in a match (the tutorial's controller is no single-player one either): no pause.
  ASSERT_TRUE(t.Call("CourtHud.PauseGame"));
  t.Step();
  EXPECT_FALSE(Open(CourtHud::share->matchPauseMenu));
  // The play mode decides here: the same PauseGame call opened nothing a moment ago and now opens
  // the match pause, not the single-player one.
  data()._playModel = ControllerMode::Classic;
  ASSERT_TRUE(t.Call("CourtHud.PauseGame"));
  t.Step();
  EXPECT_TRUE(Open(CourtHud::share->matchPauseMenu));
  EXPECT_FALSE(Open(CourtHud::share->pauseMenu));
  EXPECT_TRUE(match.IsPause());
  EXPECT_FALSE(GameController::LetsShoot());
  EXPECT_EQ(sv::Time::timeScale(), 1);
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "ResumeButton"));
  t.Step();
  EXPECT_FALSE(match.IsPause());
  EXPECT_TRUE(GameController::LetsShoot());
  EXPECT_FALSE(Open(CourtHud::share->matchPauseMenu));
}

// A message slides to the middle on real time, then stays as many seconds as the time scale:
// a second at normal speed, not at all while the game stands still.
TEST(MessageDialogTest, SlidesInThenStaysForTheTimeScale) {
  sv::test::TestApp t;
  // Builds a fresh scene with the dialog 500 below the middle and returns a Ref, which turns false
  // once the object is destroyed. That makes the later checks on message valid after the dialog
  // has removed itself.
  const auto show = [&t] {
    t.LoadScene("Message", [](sv::Scene&) {
      sv::Transform& canvas = hub::CasualStage::Canvas();
      sv::RectTransform& box = hub::CanvasKit::Box("Message", canvas, {400, 120}, {0, -500});
      auto& message = *box.gameObject()->AddComponent<MessageDialog>();
      message.dialog = &box;
      message.message = &hub::CanvasKit::Label(box, "", 30, sv::Color::white());
      message.SetContent("Not Enough Cash!");
    });
    return sv::Ref<sv::GameObject>(sv::GameObject::Find("Message"));
  };
  sv::Ref<sv::GameObject> message = show();
  ASSERT_TRUE(message);
  EXPECT_EQ(message->GetComponent<MessageDialog>()->message->text(), "Not Enough Cash!");
  // At 0.25 s the box is still more than 100 below the middle, and by 0.6 s it has arrived. The
  // stay of one second then ends before the last check at 1.7 s in total.
  t.StepSeconds(0.25f);
  EXPECT_LT(message->transform()->localPosition().y, -100);
  t.StepSeconds(0.35f);
  ASSERT_TRUE(message);
  EXPECT_NEAR(message->transform()->localPosition().y, 0, 1e-3);
  t.StepSeconds(1.1f);
  EXPECT_FALSE(message);

  message = show();
  // With a scale of 0 the slide still finishes, since it uses real time, and the stay lasts 0 s,
  // so 0.7 s is enough for the dialog to come and go.
  sv::Time::SetTimeScale(0);
  t.StepSeconds(0.7f);
  EXPECT_FALSE(message) << "stopped time: no stay";
  // The time scale is global, so it is put back for whatever runs next.
  sv::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace suite
