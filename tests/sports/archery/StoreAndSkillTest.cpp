/*
 * Drives the archery store, level grid and skill menu in a running TestApp, then checks the lookup
 * of skills by cube name on its own. The fixture registers the menu scenes, Enter loads one and
 * lets two frames pass, and Press does the same after a click, so each check sees a scene that has
 * settled. Stored progress is the input of these tests and is written before the scene is entered;
 * scene names, label texts and positions are the output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "sports/archery/ArcheryMenus.h"
#include "sports/archery/ArcheryProgress.h"
#include "sports/archery/levelInfo.h"
#include "tests/support/TestApp.h"
#include "tests/support/ui/UiHelpers.h"

namespace archery::test {
namespace {

using sv::Prefs;
using sv::test::UiHelpers;

class StoreAndSkillTest : public ::testing::Test {
 protected:
  StoreAndSkillTest() { ArcheryMenus::Register(); }
  void Enter(const char* scene) {
    ASSERT_TRUE(t.LoadScene(scene));
    t.Step(2);
  }
  void Press(const std::string& button) {
    ASSERT_TRUE(UiHelpers::PressButton(t, button)) << button;
    t.Step(2);
  }
  // An object that Find does not return reads as "(hidden)", so a test can compare it like any
  // text. A found object must carry a Text, as the component is used unchecked.
  static std::string Text(const char* name) {
    const sv::GameObject* object = sv::GameObject::Find(name);
    return object ? object->GetComponent<sv::Text>()->text() : std::string("(hidden)");
  }
  std::string Scene() const { return sv::SceneManager::GetActiveScene().name(); }

  sv::test::TestApp t;
};

TEST_F(StoreAndSkillTest, TheStoreShowsTheCoinsBetweenTheShopAndHome) {
  Prefs::SetInt("AvlblCoins", 130);
  Enter(ArcheryProgress::kShopScene);
  Press("StoreButton");
  EXPECT_EQ(Scene(), ArcheryProgress::kStoreScene);
  EXPECT_EQ(Text("Coins"), "Coins : 130");
  Press("BackButton");
  EXPECT_EQ(Scene(), ArcheryProgress::kShopScene);
  Press("StoreButton");
  Press("HomeButton");
  EXPECT_EQ(Scene(), ArcheryProgress::kHomeScene);
}

TEST_F(StoreAndSkillTest, TheLevelGridOpensOnThePageOfTheHighestOpenLevel) {
  // Pairs of stored level and expected height: 0 and 9 leave the content at 0, while 25 moves it
  // to 1500. The scene is loaded anew for each pair.
  for (const auto& [unlocked, y] : {std::pair{0, 0.0f}, {9, 0.0f}, {25, 1500.0f}}) {
    Prefs::SetInt(ArcheryProgress::kUnlockLevelKey, unlocked);
    Enter(ArcheryProgress::kLevelsScene);
    EXPECT_FLOAT_EQ(sv::GameObject::Find("Content")->transform()->localPosition().y, y) << unlocked;
  }
  const auto& lines = sv::Debug::Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const sv::LogLine& l) { return l.text == "2 1500"; }));
}

TEST_F(StoreAndSkillTest, TheSkillCubeUnderTheCrosshairIsDescribed) {
  Prefs::SetInt(ArcheryProgress::kUnlockLevelKey, 0);
  Enter(ArcheryProgress::kSkillMenuScene);
  EXPECT_EQ(Text("LevelDesc"), "(hidden)") << "the crosshair starts between two cubes";
  // A drag to the left turns the view onto the cube left of the middle.
  t.Press({270, 700});
  // Four drags of 5 pixels bring the finger from 270 to 250, the point where it is then released.
  for (int i = 1; i <= 4; ++i) t.Drag({270.0f - i * 5, 700});
  t.Release({250, 700});
  t.Step(2);
  EXPECT_EQ(Text("Level"), "Skill level 3:");
  EXPECT_EQ(Text("LevelDesc"), "Hobby Archer");
  EXPECT_EQ(Text("WindDisplay"), "Wind display: strength & direction");
  Press("HomeButton");
  EXPECT_EQ(Scene(), ArcheryProgress::kHomeScene);
}

TEST(ArcherySkills, CubesByName) {
  // Only "Cube" followed by a single digit from 1 to 6 names a skill. 0 means none, so "Cube10"
  // must not be taken for cube 1.
  EXPECT_EQ(levelInfo::SkillOf("Cube1"), 1);
  EXPECT_EQ(levelInfo::SkillOf("Cube6"), 6);
  EXPECT_EQ(levelInfo::SkillOf("Cube7"), 0);
  EXPECT_EQ(levelInfo::SkillOf("Cube"), 0);
  EXPECT_EQ(levelInfo::SkillOf("Cube10"), 0);
  EXPECT_STREQ(levelInfo::kSkills[5].crosshair, "Crosshair: not visible");
  EXPECT_STREQ(levelInfo::kSkills[1].windChange, "Wind changes: may change every distance");
}

}  // namespace
}  // namespace archery::test
