/*
 * Runs the axe game's main menu and level selection in a TestApp and checks how stored preferences
 * turn into open buttons, labels and sound volume. The fixture registers the menu scenes; a test
 * writes preferences, enters a scene, presses buttons by name and reads back preferences, the
 * active scene or the log. Level keys count from 0 while the buttons count from 1, which the tests
 * on progress depend on. The last test asks the browser service directly which addresses it would
 * open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Browser.h"
#include "platform/services/CameraShaker.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "sports/axe/AXEMainMenu.h"
#include "sports/axe/AxeMenus.h"
#include "sports/axe/AxeProgress.h"
#include "sports/axe/ButtonCanvas.h"
#include "tests/support/TestApp.h"
#include "tests/support/ui/UiHelpers.h"

namespace axe::test {
namespace {

using sv::Prefs;

class AxeMenusTest : public ::testing::Test {
 protected:
  AxeMenusTest() { AxeMenus::Register(); }

  void Enter(const char* scene) {
    ASSERT_TRUE(t.LoadScene(scene));
    t.Step(2);
  }
  // Neither the object nor its Button is checked, so this may be called only while the level
  // selection is loaded and for a number that has a button.
  static sv::Button& Level(int number) {
    return *sv::GameObject::Find("Level" + std::to_string(number))->GetComponent<sv::Button>();
  }
  std::string Scene() const { return sv::SceneManager::GetActiveScene().name(); }

  sv::test::TestApp t;
};

TEST_F(AxeMenusTest, TheFirstLevelOpensAndAWonLevelOpensTheNext) {
  Enter(ButtonCanvas::kLevelSelection);
  EXPECT_EQ(Prefs::GetInt(AxeProgress::ButtonKey(0)), 1);
  EXPECT_TRUE(Level(1).interactable());
  EXPECT_FALSE(Level(2).interactable());
  // The preference changes while the scene is open, and a single frame is enough for the second
  // button to follow it without a new visit.
  Prefs::SetInt(AxeProgress::LevelScene(1), 1);  // what winning the scene "Axe level 1" stores
  t.Step();
  EXPECT_TRUE(Level(2).interactable());
  EXPECT_EQ(Level(2).gameObject()->GetComponentInChildren<sv::Text>()->text(), "2");
  Prefs::SetInt(AxeProgress::LevelScene(1), 2);  // neither 0 nor 1: the button stays as it is
  t.Step();
  EXPECT_TRUE(Level(2).interactable());
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "Level2"));
  t.Step(2);
  EXPECT_EQ(Scene(), AxeProgress::LevelScene(2));
  EXPECT_EQ(Prefs::GetInt(AxeProgress::kMenuLayoutKey), 1);
  EXPECT_FALSE(Prefs::HasKey(ButtonCanvas::kLevelKey)) << "the chain's level is left alone";
}

TEST_F(AxeMenusTest, TheLevelKeysNoLongerShareNamesWithTheBowKeys) {
  Prefs::SetInt("0", 1);
  // Old key "3" belongs to the button "Level4", as the keys count from 0.
  Prefs::SetInt("3", 1);  // progress stored before the keys had a prefix
  Enter(ButtonCanvas::kLevelSelection);
  EXPECT_TRUE(Level(4).interactable()) << "carried over";
  // By the same count "5" would open Level6. The first visit has already carried the old keys
  // over, so a value that turns up afterwards must have no effect.
  Prefs::SetInt("5", 1);  // written by another game later: read only once
  Enter(ButtonCanvas::kLevelSelection);
  EXPECT_FALSE(Level(6).interactable());
}

TEST_F(AxeMenusTest, TheMainMenuShowsTheBestScoreOnlyOnceThereIsOne) {
  for (int best : {0, 70}) {
    Prefs::SetInt(ButtonCanvas::kBestKey, best);
    Enter(AxeProgress::kMainMenu);
    ASSERT_NE(sv::GameObject::Find("GameCanvas"), nullptr);
    // The label is reached through the menu's own field, so it can be checked while it is inactive
    // too.
    sv::Text& label = *sv::GameObject::Find("GameCanvas")->GetComponent<AXEMainMenu>()->bestScore;
    EXPECT_EQ(label.gameObject()->activeSelf(), best != 0);
    if (best) EXPECT_EQ(label.text(), "BEST SCORE: 70");
  }
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "PlayButton"));
  t.Step(2);
  EXPECT_EQ(Scene(), ButtonCanvas::kLevelSelection);
  // The loop has entered the main menu twice by now, so music started anew on each visit would be
  // counted as two.
  EXPECT_EQ(sv::GameObject::FindGameObjectsWithTag("BGMusic").size(), 1u)
      << "the music is kept across the menus, one copy";
}

// The sound switch silences the game for any stored non-zero value and always turns it over,
// a 2 from another build included.
TEST_F(AxeMenusTest, TheSoundSwitchMutesAnyNonZeroValueAndTurnsItOver) {
  // Each pair holds the stored value and the value expected after one press. Anything but 0 counts
  // as muted, so 2 and -1 both turn into 0 and not into a negated number.
  const std::vector<std::pair<int, int>> cases{{0, 1}, {1, 0}, {2, 0}, {-1, 0}};
  for (auto [stored, after] : cases) {
    Prefs::SetInt(ButtonCanvas::kMuteKey, stored);
    Enter(AxeProgress::kMainMenu);
    // The volume must follow the stored value on entering the menu, before the button is touched.
    EXPECT_EQ(sv::AudioListener::volume(), stored != 0 ? 0.0f : 1.0f) << stored;
    ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "MuteButton"));
    t.Step(2);
    EXPECT_EQ(Prefs::GetInt(ButtonCanvas::kMuteKey), after) << stored;
    EXPECT_EQ(sv::AudioListener::volume(), after != 0 ? 0.0f : 1.0f) << stored;
  }
}

}  // namespace
}  // namespace axe::test

namespace axe::test {
namespace {

// Compares whole log lines; a line that merely contains the text does not count.
bool Logged(const std::string& text) {
  const auto& lines = sv::Debug::Lines();
  return std::any_of(lines.begin(), lines.end(), [&](const sv::LogLine& l) { return l.text == text; });
}

TEST_F(AxeMenusTest, TheTitleIsStruckByAnAxeAMomentAfterTheMenuOpens) {
  Enter(AxeProgress::kMainMenu);
  // Two frames after the menu opens there is no crack yet. One second later it is there and the
  // camera is still shaking, so the blow falls within that second.
  EXPECT_EQ(sv::GameObject::Find("Crack"), nullptr);
  t.StepSeconds(1);
  EXPECT_NE(sv::GameObject::Find("Crack"), nullptr);
  EXPECT_GT(sv::GameObject::FindWithTag("MainCamera")->GetComponent<sv::CameraShaker>()->activeShakes(), 0);
}

TEST_F(AxeMenusTest, TheRatingButtonOpensTheStorePageAndTheScoresButtonDoesNothing) {
  Enter(AxeProgress::kMainMenu);
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "RateButton"));
  t.Step();
  auto* menu = sv::GameObject::Find("GameCanvas")->GetComponent<AXEMainMenu>();
  // The expected address is read from the menu itself, so the test holds whatever link is set
  // there.
  EXPECT_TRUE(Logged("Opening " + menu->link));
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "LeaderboardButton"));
  t.Step();
  EXPECT_EQ(Scene(), AxeProgress::kMainMenu);
}

// Only http and https pass. An empty text and a bare file path are turned down as well, and Open
// reports the refusal by returning false.
TEST(AxeBrowser, OnlyWebAddressesAreOpened) {
  EXPECT_TRUE(sv::Browser::Openable("https://slugvane.example/axe"));
  EXPECT_TRUE(sv::Browser::Openable("http://slugvane.example"));
  EXPECT_FALSE(sv::Browser::Openable("file:///etc/passwd"));
  EXPECT_FALSE(sv::Browser::Openable("javascript:alert(1)"));
  EXPECT_FALSE(sv::Browser::Openable(""));
  EXPECT_FALSE(sv::Browser::Open("/usr/bin/xterm"));
}

}  // namespace
}  // namespace axe::test
