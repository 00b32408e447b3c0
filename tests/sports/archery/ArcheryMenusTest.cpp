/*
 * Walks through the archery menus as a player would, loading scenes by name and pressing buttons
 * by name, then checks the scene objects and the stored preferences. Preferences are the link
 * between menus: coins, the chosen bow, open levels and the sound switch are written by one scene
 * or by the test and read by the next. Tests therefore store their starting values before entering
 * a scene, or step a frame when a scene already open has to notice a change.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "sports/archery/ArcheryMenus.h"
#include "sports/archery/ArcheryProgress.h"
#include "sports/archery/UpgradeBowScript.h"
#include "sports/archery/soundOptions.h"
#include "tests/support/TestApp.h"
#include "tests/support/ui/UiHelpers.h"

namespace archery::test {
namespace {

using sv::Prefs;
using sv::test::UiHelpers;

// The app is a member, so it is already running when the constructor body registers the menu
// scenes, which must happen before a scene can be entered.
class ArcheryMenusTest : public ::testing::Test {
 protected:
  ArcheryMenusTest() { ArcheryMenus::Register(); }

  // A failed ASSERT leaves only this helper, not the calling test, which then carries on in
  // whatever scene is active.
  void Enter(const char* scene) {
    ASSERT_TRUE(t.LoadScene(scene));
    t.Step(2);
  }
  // The extra frame lets the scene react to the click before the test looks at it.
  void Press(const std::string& button) {
    ASSERT_TRUE(UiHelpers::PressButton(t, button)) << button;
    t.Step();
  }
  static sv::Button& ButtonNamed(const std::string& name) {
    return *sv::GameObject::Find(name)->GetComponent<sv::Button>();
  }
  // Looks the card up afresh on each call, so no reference is kept across a scene load. Cards are
  // objects named by their bow number, and the number must exist in the loaded scene.
  static UpgradeBowScript& Card(int bow) {
    return *sv::GameObject::Find(std::to_string(bow))->GetComponent<UpgradeBowScript>();
  }
  std::string Scene() const { return sv::SceneManager::GetActiveScene().name(); }

  sv::test::TestApp t;
};

// The skill menu's tune starts at a quarter volume, the M key mutes it, it keeps playing across
// loads of scenes without music of their own, and a later visit to the menu neither reloads the
// menu nor brings a second tune.
TEST_F(ArcheryMenusTest, TheSkillMenuTuneSurvivesLoadsOnceAndMutesOnM) {
  // An empty scene that brings no music, so only the tune carried over can be found in it.
  sv::SceneManager::Register({-1, "Quiet", [](sv::Scene&) {}});
  Enter(ArcheryProgress::kSkillMenuScene);
  auto* tune = sv::GameObject::Find("SkillMusic")->GetComponent<soundOptions>();
  ASSERT_NE(tune, nullptr);
  EXPECT_FLOAT_EQ(tune->source->volume, soundOptions::kVolume);
  t.PressKey(sv::KeyCode::M);
  EXPECT_TRUE(tune->isMuted);
  EXPECT_FLOAT_EQ(tune->source->volume, 0);

  Enter("Quiet");
  // Comparing the pointers shows that the same object was carried over, not that a new one was
  // made under the same name.
  ASSERT_EQ(sv::GameObject::Find("SkillMusic"), tune->gameObject());
  Enter(ArcheryProgress::kSkillMenuScene);
  // Several frames, so that a reload or a second tune would have had time to show.
  t.Step(10);
  EXPECT_EQ(Scene(), ArcheryProgress::kSkillMenuScene) << "the menu is not reloaded";
  sv::GameObject* kept = sv::GameObject::Find("SkillMusic");
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->GetComponent<soundOptions>(), tune) << "the first tune lives on, the copy is gone";
  EXPECT_TRUE(tune->isMuted) << "and it keeps its mute";
  t.PressKey(sv::KeyCode::M);
  EXPECT_FLOAT_EQ(tune->source->volume, soundOptions::kVolume);
}

// Back from the skill menu, each menu's own music plays alone (and the sound switch rules it);
// the next visit to the skill menu starts its tune afresh.
TEST_F(ArcheryMenusTest, AMenuWithItsOwnMusicEndsTheSkillMenusTune) {
  // Each pass goes back through the skill menu first, so there is a tune for the next menu to end.
  for (const char* menu : {ArcheryProgress::kHomeScene, ArcheryProgress::kShopScene}) {
    Enter(ArcheryProgress::kSkillMenuScene);
    ASSERT_TRUE(sv::GameObject::Find("SkillMusic"));
    Enter(menu);
    EXPECT_FALSE(sv::GameObject::Find("SkillMusic")) << "the skill tune plays over " << menu;
    sv::GameObject* music = sv::GameObject::Find("Music");
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->GetComponent<sv::AudioSource>()->isPlaying());
  }
  Enter(ArcheryProgress::kSkillMenuScene);
  auto* tune = sv::GameObject::Find("SkillMusic")->GetComponent<soundOptions>();
  ASSERT_TRUE(tune);
  EXPECT_FALSE(tune->isMuted);
  EXPECT_FLOAT_EQ(tune->source->volume, soundOptions::kVolume);
}

TEST_F(ArcheryMenusTest, ABowIsBoughtOnlyWithMoreCoinsThanItsPrice) {
  Prefs::SetInt("AvlblCoins", 100);  // bow 1 costs 100
  Enter(ArcheryProgress::kShopScene);
  // Kept from before the purchase, because the purchase hides this object and the test then checks
  // its own active flag.
  sv::GameObject& buy = *Card(1).LockButton->gameObject();
  EXPECT_FALSE(Card(1).LockButton->interactable());
  // Calls the handler directly, past the disabled button, to show that the handler checks the
  // price for itself.
  Card(1).onLockClick();
  EXPECT_FALSE(ArcheryProgress::Owned(1)) << "exactly the price is not enough";
  Prefs::SetInt("AvlblCoins", 101);
  // The card notices the new coin count on the next frame, without the scene being loaded again.
  t.Step();
  EXPECT_TRUE(Card(1).LockButton->interactable());
  Press("BuyButton");
  EXPECT_TRUE(ArcheryProgress::Owned(1));
  EXPECT_EQ(Prefs::GetInt("AvlblCoins"), 1);
  EXPECT_FALSE(buy.activeSelf());
  EXPECT_FALSE(Card(1).priceBox->activeSelf());
}

TEST_F(ArcheryMenusTest, ALockedBowCannotBeChosenAndABoughtOneIs) {
  Prefs::SetInt("AvlblCoins", 300);
  Enter(ArcheryProgress::kShopScene);
  EXPECT_FALSE(ButtonNamed("Card2").interactable());
  // As with buying, the handler has to refuse by itself: the chosen bow stays 0.
  Card(2).onSelectArrow();
  EXPECT_EQ(Prefs::GetInt("Bow"), 0);
  Card(2).onLockClick();
  Press("Card2");
  EXPECT_EQ(Prefs::GetInt("Bow"), 2);
  // Bow 2 costs 250, so 300 coins leave 50.
  EXPECT_EQ(Prefs::GetInt("AvlblCoins"), 50);
  t.Step();
  // The three looks side by side: chosen, given up for another, and not bought. Despite its name,
  // unlockSprt is the colour of a bow that is still locked.
  EXPECT_EQ(Card(2).selectBox->color(), Card(2).selectedSprt);
  EXPECT_EQ(Card(0).selectBox->color(), Card(0).selectSprt);
  EXPECT_EQ(Card(1).selectBox->color(), Card(1).unlockSprt);
}

TEST_F(ArcheryMenusTest, LevelsOpenOneByOneAsTheyAreWonNotByVisiting) {
  // The second visit would show level 2 open if merely entering the menu counted as progress.
  for (int visit = 0; visit < 2; ++visit) {
    Enter(ArcheryProgress::kLevelsScene);
    EXPECT_TRUE(ButtonNamed("Level1").interactable()) << visit;
    EXPECT_FALSE(ButtonNamed("Level2").interactable()) << visit;
  }
  EXPECT_NE(Prefs::GetInt("UnlockLevel"), 50);
  // Winning level 2 opens level 3 and no further; the order of the two calls matters, as the lower
  // level must come last to test that it takes nothing back.
  ArcheryProgress::Won(2);
  ArcheryProgress::Won(1);  // an older level won again keeps the later ones open
  Enter(ArcheryProgress::kLevelsScene);
  EXPECT_TRUE(ButtonNamed("Level3").interactable());
  EXPECT_FALSE(ButtonNamed("Level4").interactable());
  Press("Level3");
  t.Step();
  EXPECT_EQ(Scene(), ArcheryProgress::LevelScene(3));
  // Levels count from 1 and layouts from 0, so level 3 is stored as layout 2.
  EXPECT_EQ(Prefs::GetInt(ArcheryProgress::kMenuLayoutKey), 2);
}

TEST_F(ArcheryMenusTest, TwoSoundClicksReturnTheSwitchAndTheMusicFollowsIt) {
  // Starts from both stored values, so neither direction of the switch goes untested.
  for (int stored : {0, 1}) {
    Prefs::SetInt("SoundStatus", stored);
    Enter(ArcheryProgress::kHomeScene);
    Press("SoundButton");
    t.Step();
    EXPECT_EQ(Prefs::GetInt("SoundStatus"), 1 - stored);
    // A stored 1 means muted: starting from 0, the first click stores 1 and mutes the music.
    EXPECT_EQ(sv::GameObject::Find("Music")->GetComponent<sv::AudioSource>()->mute, stored == 0);
    Press("SoundButton");
    EXPECT_EQ(Prefs::GetInt("SoundStatus"), stored);
  }
}

TEST_F(ArcheryMenusTest, ResetClearsTheArcheryProgressAndNothingElse) {
  // These first three keys belong to other parts of the program and must come through the reset
  // unchanged.
  Prefs::SetString("SaveData", "{\"career\":1}");
  Prefs::SetInt("LevelNumber", 9);
  Prefs::SetInt("Match", 4);
  Prefs::SetInt("AvlblCoins", 70);
  Prefs::SetInt("Bow", 1);
  Prefs::SetInt("Archer", 3);
  Prefs::SetInt("UnlockLevel", 4);
  ArcheryProgress::Buy(1);
  Enter(ArcheryProgress::kHomeScene);
  Press("ResetButton");
  for (const char* key : {"AvlblCoins", "Bow", "Archer", "UnlockLevel", "ArcheryBow1"}) {
    // The keys must be gone altogether; a key reset to 0 would still fail here.
    EXPECT_FALSE(Prefs::HasKey(key)) << key;
  }
  EXPECT_EQ(Prefs::GetString("SaveData"), "{\"career\":1}");
  EXPECT_EQ(Prefs::GetInt("LevelNumber"), 9);
  EXPECT_EQ(Prefs::GetInt("Match"), 4);
}

// Both bows are asked about before the bare key "1" is written, so the takeover of old keys is
// over by then and the late key no longer gives a bow.
TEST(ArcheryProgressTest, OldBareBowKeysCarryOverOnce) {
  sv::test::TestApp t;
  Prefs::SetInt("2", 1);  // a bow bought before the keys had a prefix
  EXPECT_TRUE(ArcheryProgress::Owned(2));
  EXPECT_FALSE(ArcheryProgress::Owned(1));
  Prefs::SetInt("1", 1);  // another game's key of that name, written later
  EXPECT_FALSE(ArcheryProgress::Owned(1));
  ArcheryProgress::Reset();
  EXPECT_FALSE(ArcheryProgress::Owned(2)) << "a reset does not bring the old keys back";
}

}  // namespace
}  // namespace archery::test
