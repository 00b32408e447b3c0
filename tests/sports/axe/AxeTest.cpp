/*
 * Plays the axe range from the throw to the result panel and checks the rules behind it. The
 * fixture registers the range and an empty scene after it; Enter stores the layout before loading,
 * and ThrowAt turns a point in the world into the tap that sends an axe there. Hits, axes left,
 * win and loss are read from the ButtonCanvas, the panels from the hub's canvas and the lasting
 * results from preferences. Much depends on time, as the panels follow some results only after a
 * wait. The rules for counting levels and axes and the drawing of a random target are tested apart
 * from the range.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hub/ChainProgress.h"
#include "hub/HandOffs.h"
#include "hub/MainCanvasScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/core/Screen.h"
#include "platform/math/Ray.h"
#include "platform/render/Camera.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "sports/axe/AxeController.h"
#include "sports/axe/AxeLayouts.h"
#include "sports/axe/AxeRules.h"
#include "sports/axe/AxeScene.h"
#include "sports/axe/BossScript.h"
#include "sports/axe/ButtonCanvas.h"
#include "sports/axe/GameControlleraxe.h"
#include "sports/axe/RandomTarget.h"
#include "tests/support/TestApp.h"
#include "tests/support/ui/UiHelpers.h"

namespace axe::test {
namespace {

using sv::Vector3;

// A panel that is not set counts as not shown. The two helpers below still need a MainCanvasScript
// instance, which they use unchecked.
bool Shown(const sv::Ref<sv::GameObject>& panel) { return panel && panel->activeSelf(); }
bool WinShown() { return Shown(hub::MainCanvasScript::instance->LevelComplete); }
bool FailShown() { return Shown(hub::MainCanvasScript::instance->LevelFailed); }

TEST(AxeRulesTest, AxeLevelMovesOnAndWraps) {
  // 20 is the last level: 19 moves on to 20, while 20 itself, anything above it and a negative
  // value go back to 0.
  const std::vector<std::pair<int, int>> cases{{0, 1}, {19, 20}, {20, 0}, {27, 0}, {-3, 0}};
  for (auto [stored, next] : cases) EXPECT_EQ(AxeRules::NextLevel(stored), next) << stored;
}

TEST(AxeRulesTest, AxesAreTheGroupsOrTheBossesNeedPlusTwo) {
  BossScript boss;
  boss.noOfAxeRequired = 4;
  EXPECT_EQ(AxeRules::AxeCount(3, nullptr), 5);
  // A boss takes precedence over the groups: its need of 4 gives 4 + 2 = 6, although three groups
  // alone would give 5.
  EXPECT_EQ(AxeRules::AxeCount(3, &boss), 6);
  EXPECT_EQ(AxeRules::AxeCount(0, nullptr), 2);
}

// The range at build index 7, at the layout stored under "AxeLevel", with an empty game 8.
class AxeRangeTest : public ::testing::Test {
 protected:
  explicit AxeRangeTest(uint32_t seed = 1) : t(seed) {
    AxeScene::Register();
    // The empty scene takes the next build index, so that the Next button has a scene to load.
    sv::SceneManager::Register({AxeScene::kGame + 1, "NextGame", [](sv::Scene&) {}});
  }
  // Takes away the hand-off held under this game's index, so that it does not reach a later test.
  ~AxeRangeTest() override { hub::HandOffs::Unregister(AxeScene::kGame); }

  void Enter(int level) {
    sv::Prefs::SetInt(ButtonCanvas::kLevelKey, level);
    t.LoadScene(AxeScene::kGame);
    t.Step();
  }
  ButtonCanvas& hud() const { return *ButtonCanvas::instance; }

  // The press that sends an axe straight at `aim`: the axe leaves from the point one unit in
  // front of the camera under the finger, 0.6 below it.
  void ThrowAt(const Vector3& aim) {
    sv::Camera& camera = *sv::Camera::main();
    const Vector3 eye = camera.transform()->position();
    const Vector3 ahead = camera.transform()->forward();
    // The 0.6 added here cancels the drop between finger and axe, so the axe starts at the height
    // of the aim.
    Vector3 start{aim.x, aim.y + 0.6f, 0};
    // Solves ahead · (start - eye) = 1 for z, which puts the start on the plane one unit before
    // the camera even when the view is tilted. For a camera looking straight along z this is
    // simply eye.z + 1. ahead.z must not be 0.
    start.z = eye.z + (1 - ahead.x * (start.x - eye.x) - ahead.y * (start.y - eye.y)) / ahead.z;
    const Vector3 screen = camera.WorldToScreenPoint(start);
    t.Tap({screen.x, screen.y});
  }
  static Vector3 At(const char* name) {
    return sv::GameObject::Find(name)->transform()->position();
  }
  // Copies the positions, so they stay usable after a group has been struck and has dropped out of
  // the search by tag.
  static std::vector<Vector3> Groups() {
    std::vector<Vector3> at;
    for (auto* group : sv::GameObject::FindGameObjectsWithTag("TargetParent")) {
      at.push_back(group->transform()->position());
    }
    return at;
  }

  sv::test::TestApp t;
};

TEST_F(AxeRangeTest, OneAxeInTheBullseyeWinsAndTheNextButtonHandsOver) {
  Enter(0);
  ASSERT_EQ(hud().axes, 3) << "one group and two spares";
  EXPECT_EQ(hud().RemainningAxe->text(), "3");
  ThrowAt(Groups().at(0));
  EXPECT_EQ(hud().axes, 2);
  ASSERT_TRUE(t.StepUntil([&] { return hud().win; }, 2));
  EXPECT_TRUE(sv::Debug::Contains("TargetHit"));
  EXPECT_EQ(sv::Prefs::GetInt(ButtonCanvas::kScoreKey), 10);
  EXPECT_TRUE(Groups().empty()) << "the struck group no longer counts";

  // The two waits bracket the delay: 0.4 s after the win the panel is still missing, and 2.1 s
  // after it the panel is there.
  t.StepSeconds(0.4f);
  EXPECT_FALSE(WinShown()) << "the panel waits for the celebration";
  t.StepSeconds(1.7f);
  EXPECT_TRUE(WinShown());
  EXPECT_FALSE(FailShown());
  EXPECT_EQ(sv::Prefs::GetInt(AxeScene::kName), 1);
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "NextButton"));
  EXPECT_EQ(sv::SceneManager::GetActiveScene().buildIndex(), AxeScene::kGame + 1);
  // The button moves the stored layout from 0 to 1 and stores the next game's build index as the
  // place in the chain.
  EXPECT_EQ(sv::Prefs::GetInt(ButtonCanvas::kLevelKey), 1);
  EXPECT_EQ(sv::Prefs::GetInt(hub::ChainProgress::kLevelName), AxeScene::kGame + 1);
}

// A tap anywhere on the board within a throw's reach (below 3.5, the height of the throw
// limit), at its sides as on the bullseye, sticks the axe under the finger.
TEST_F(AxeRangeTest, TheAxeSticksWhereTheFingerTappedTheBoard) {
  Enter(0);
  const Vector3 bullseye = Groups().at(0);
  const float face = AxeLayouts::kBoardZ - 0.1f;
  // The bullseye comes last so that the level is still undecided during the two taps at the sides.
  // The three taps use up the three axes of this layout.
  const std::vector<Vector3> spots{{-0.65f, 3.06f, face}, {0.65f, 3.4f, face},
                                   {bullseye.x, bullseye.y, face}};
  for (const Vector3& spot : spots) {
    const Vector3 tap = sv::Camera::main()->WorldToScreenPoint(spot);
    // The line of sight under the finger, taken before a hit shakes the view.
    const sv::Ray sight = sv::Camera::main()->ScreenPointToRay(tap);
    // orthographicSize is half the height of the view, so this is the size of one pixel in world
    // units. With a half height of 4.8 on 960 pixels it would be 0.01, and the 8 pixels allowed
    // below would be 0.08.
    const float pixel = 2 * sv::Camera::main()->orthographicSize / sv::Screen::height();
    t.Tap({tap.x, tap.y});
    t.StepSeconds(1);
    const std::string clone = std::string(AxeScene::kAxeTemplate) + "(Clone)";
    sv::GameObject* axe = sv::GameObject::Find(clone);
    ASSERT_NE(axe, nullptr);
    ASSERT_TRUE(axe->GetComponent<AxeController>()->hit) << spot.x << ", " << spot.y;
    const Vector3 stuck = axe->transform()->position();
    // Follows the line of sight to the depth at which the axe stuck, so the two points are
    // compared at the same z.
    const Vector3 seen = sight.origin + sight.direction * ((stuck.z - sight.origin.z) / sight.direction.z);
    EXPECT_LT(Vector3::Distance(stuck, seen), 8 * pixel)
        << "tapped at " << spot.x << ", " << spot.y << ", stuck at " << stuck.x << ", " << stuck.y;
    // The stuck axe gets another name, or the search by clone name in the next round could find it
    // in place of the new one.
    axe->SetName("Checked");
  }
  EXPECT_TRUE(hud().win) << "the last tap was on the bullseye";
}

TEST_F(AxeRangeTest, TheBackKeyStaysInTheLevelWithoutALevelSelectionScene) {
  Enter(0);
  t.Back();
  t.Step();
  EXPECT_EQ(sv::SceneManager::GetActiveScene().buildIndex(), AxeScene::kGame);
  EXPECT_TRUE(sv::Debug::Contains("no scene \"LevelSelection\" in this build"));
  // With the index -1 the scene has no place in the build order, yet the back key now finds it by
  // name.
  sv::SceneManager::Register({-1, ButtonCanvas::kLevelSelection, [](sv::Scene&) {}});
  t.Back();
  t.Step(2);
  EXPECT_EQ(sv::SceneManager::GetActiveScene().name(), ButtonCanvas::kLevelSelection);
}

TEST_F(AxeRangeTest, EachVisitShowsTheStoredLayout) {
  Enter(3);
  EXPECT_EQ(Groups().size(), 2u);
  // Two groups and two spares make four axes.
  EXPECT_EQ(hud().axes, 4);
  EXPECT_TRUE(sv::GameObject::Find("Bomb"));
}

TEST_F(AxeRangeTest, APressHighOnTheScreenThrowsNothingButHidesTheHint) {
  Enter(0);
  // The screen is 960 high, so this tap lies 5 pixels below its top edge.
  t.Tap({270, 955});
  EXPECT_EQ(hud().axes, 3);
  auto* thrower = sv::GameObject::FindWithTag(GameControlleraxe::kTag);
  EXPECT_FALSE(thrower->GetComponent<GameControlleraxe>()->StartText->activeSelf());
  EXPECT_FALSE(sv::GameObject::Find(std::string(AxeScene::kAxeTemplate) + "(Clone)"));
}

TEST_F(AxeRangeTest, RunningOutOfAxesFailsTwoSecondsLaterAndBooksTheScore) {
  sv::Prefs::SetInt(ButtonCanvas::kScoreKey, 30);
  Enter(0);
  // A spot on the board away from the group, so the three throws use up the axes without a win.
  const Vector3 wood{0.25f, 3.4f, AxeLayouts::kBoardZ};
  for (int i = 0; i < 3; ++i) {
    ThrowAt(wood);
    t.Step(3);
  }
  EXPECT_TRUE(hud().axeOver);
  t.Tap({270, 400});
  EXPECT_EQ(hud().axes, 0) << "no throw once the axes are gone";
  // Together with the few frames after the last throw this stays just short of two seconds; the
  // 0.4 s further down go past them.
  t.StepSeconds(1.8f);
  EXPECT_TRUE(sv::Debug::Contains("Wood"));
  EXPECT_FALSE(FailShown());
  t.StepSeconds(0.4f);
  EXPECT_TRUE(FailShown());
  EXPECT_EQ(sv::Debug::Count("Loseee"), 1u) << "once a loss, not once a frame of the wait";
  for (const sv::LogLine& line : sv::Debug::Lines()) {
    EXPECT_NE(line.level, sv::LogLevel::Error) << line.text << ": nothing went wrong";
  }
  // The loss books the 30 as the best score and starts the running score again from 0.
  EXPECT_EQ(sv::Prefs::GetInt(ButtonCanvas::kBestKey), 30);
  EXPECT_EQ(sv::Prefs::GetInt(ButtonCanvas::kScoreKey), 0);
}

TEST_F(AxeRangeTest, TheLastGroupShatteredInsideTheTwoSecondsStillWins) {
  Enter(0);
  const Vector3 wood{0.25f, 3.4f, AxeLayouts::kBoardZ};
  ThrowAt(wood);
  t.Step(3);
  ThrowAt(wood);
  t.StepSeconds(1);
  // The last axe has left the hand but not yet landed, so the count is 0 and the level not won:
  // the wait for the loss can begin while the group is about to be struck. The 3 s after it
  // outlast that wait and the one before the win panel.
  ThrowAt(Groups().at(0));
  ASSERT_EQ(hud().axes, 0);
  t.StepSeconds(3);
  EXPECT_TRUE(WinShown());
  EXPECT_FALSE(FailShown());
}

TEST_F(AxeRangeTest, ABombFailsAtOnceAndLeavesTheScore) {
  sv::Prefs::SetInt(ButtonCanvas::kScoreKey, 20);
  Enter(3);
  ThrowAt(At("Bomb"));
  ASSERT_TRUE(t.StepUntil([&] { return hud().lose; }, 2));
  t.Step();
  EXPECT_TRUE(FailShown());
  // Axes are left over, so the loss comes from the bomb and not from running out.
  EXPECT_GT(hud().axes, 0);
  EXPECT_TRUE(sv::Debug::Contains("DangertHit"));
  EXPECT_EQ(sv::Prefs::GetInt(ButtonCanvas::kScoreKey), 20);
}

TEST_F(AxeRangeTest, AnAxeStillFlyingAfterTheWinCannotFailTheLevel) {
  Enter(3);
  const std::vector<Vector3> groups = Groups();
  ThrowAt(groups.at(0));
  ASSERT_TRUE(t.StepUntil([&] { return Groups().size() == 1; }, 2));
  t.StepSeconds(1);  // the view has stopped shaking from the hit
  ThrowAt(groups.at(1));
  // Four frames put the third axe in the air just behind the second, so it is still on its way to
  // the bomb when the second one wins the level.
  t.Step(4);
  ThrowAt(At("Bomb"));
  t.StepSeconds(3);
  EXPECT_TRUE(hud().win);
  EXPECT_FALSE(hud().lose);
  EXPECT_TRUE(WinShown());
  EXPECT_FALSE(FailShown());
  EXPECT_FALSE(sv::Debug::Contains("DangertHit"));
}

TEST_F(AxeRangeTest, TheBossFallsToItsThirdAxe) {
  Enter(4);
  BossScript& boss = *ButtonCanvas::Boss();
  ASSERT_EQ(hud().axes, boss.noOfAxeRequired + 2);
  ASSERT_EQ(boss.noOfAxeRequired, 3);
  const Vector3 face = At("Boss");
  for (int hit = 1; hit <= 2; ++hit) {
    // The first two axes go 0.08 to either side of the centre, which keeps the three from meeting
    // at one point.
    ThrowAt(face + Vector3{hit == 1 ? -0.08f : 0.08f, 0, 0});
    t.StepSeconds(1);
    // Each axe takes 4 from a health of 10: 6 is left, then 2, and the third takes more than
    // remains. That is why three are required.
    EXPECT_FLOAT_EQ(boss.health, 10 - 4.0f * hit);
    EXPECT_FLOAT_EQ(hud().bossSlider->value(), boss.health);
    EXPECT_TRUE(sv::GameObject::FindWithTag("BossParent"));
  }
  ThrowAt(face);
  t.StepSeconds(1);
  EXPECT_FALSE(sv::GameObject::FindWithTag("BossParent"));
  EXPECT_FALSE(sv::GameObject::FindWithTag("Player")) << "its eyes go with it";
  EXPECT_TRUE(hud().win);
}

TEST_F(AxeRangeTest, AnAxeThatMeetsNothingIsGoneAfterItsFlight) {
  Enter(0);
  // With the boards switched off the axe has nothing to stick in, so only the end of its flight
  // time can remove it.
  sv::GameObject::Find("Boards")->SetActive(false);
  ThrowAt({0.3f, 3.45f, AxeLayouts::kBoardZ});
  const std::string axe = std::string(AxeScene::kAxeTemplate) + "(Clone)";
  t.Step();
  ASSERT_TRUE(sv::GameObject::Find(axe));
  t.StepSeconds(AxeController::kFlightSeconds + 0.1f);
  EXPECT_FALSE(sv::GameObject::Find(axe));
}

// Each seed draws one spot; over a few seeds every one of the three spots is drawn.
TEST(RandomTargetTest, ShowsExactlyOneOfItsChildrenAndCanDrawEach) {
  std::vector<int> drawn(3, 0);
  // The seeds are fixed, so each run of the test makes the same thirty draws.
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    sv::test::TestApp t(seed);
    RandomTarget* random = nullptr;
    t.LoadScene("Spots", [&](sv::Scene&) {
      random = sv::GameObject::Create("Spots")->AddComponent<RandomTarget>();
      for (int i = 0; i < 3; ++i) sv::GameObject::Create("Spot", random->transform());
    });
    t.Step();
    int shown = 0;
    // Each active child adds 1, so the sum is the number of spots shown.
    for (auto* child : random->transform()->children()) shown += child->gameObject()->activeSelf();
    ASSERT_EQ(shown, 1);
    // The index is checked before it is used on the vector below, as a negative one would write
    // outside it.
    ASSERT_GE(random->shown(), 0);
    drawn[random->shown()] += 1;
  }
  for (int count : drawn) EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace axe::test
