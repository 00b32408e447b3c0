/*
 * Drives the suite's scene changes by name and checks which scene is active, which panels show and
 * what the shared data holds. The fixture tests begin at the start scene and follow component
 * calls through the loading scene to a court and back. The plain tests build small scenes of their
 * own around one component: the menu core, the menu holder, the resolution manager or the loading
 * screen. Results are read only after stepping the app, since the components do their work in
 * frames. Requests and choices travel between scenes in shared objects such as GlobalData::share
 * and MainMenuManager::share.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "basketball/suite/data/GameSceneManager.h"
#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/data/MainMenuManager.h"
#include "basketball/suite/data/SceneNames.h"
#include "basketball/suite/modes/NewGuideController.h"
#include "basketball/suite/modes/PanelManager.h"
#include "basketball/suite/scenes/BasketBall_LoadingScene.h"
#include "basketball/suite/scenes/CourtScenes.h"
#include "basketball/suite/scenes/SuiteGlobal.h"
#include "basketball/suite/scenes/SuiteScenes.h"
#include "basketball/suite/screens/MenuSceneCore.h"
#include "basketball/suite/screens/SinglePlayerPage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "tests/support/TestApp.h"

namespace suite {
namespace {

std::string Active() { return sv::SceneManager::GetActiveScene().name(); }

// A missing object counts as not showing, and so does one that is active itself under an inactive
// parent.
bool Showing(const char* name) {
  sv::GameObject* object = sv::GameObject::Find(name);
  return object && object->activeInHierarchy();
}

class SceneFlow : public ::testing::Test {
 protected:
  // The member t is built before this body runs, so the app exists when the scenes are registered.
  // They have to be registered before a test loads one by name.
  SceneFlow() {
    SuiteScenes::Register();
    CourtScenes::Register();
  }
  // A failed ASSERT leaves only this helper, not the test that called it, so the test's own checks
  // still run after a failed load.
  void Start() {
    ASSERT_TRUE(t.LoadScene(SceneNames::kStartScene));
    t.Step(2);
  }

  sv::test::TestApp t;
};

// A first run (no "New_Guide", or 1) plays the tutorial on "S3" through the loading scene; a
// finished tutorial opens the menu scene on the main menu.
TEST_F(SceneFlow, StartGoesToTheTutorialOnlyOnTheFirstRun) {
  struct Case {
    std::optional<int> guide;
    bool tutorial;
  };
  // The value 2 shows that the tutorial is tied to a missing key or exactly 1, not to every
  // nonzero value.
  for (const Case& c : {Case{std::nullopt, true}, Case{1, true}, Case{0, false}, Case{2, false}}) {
    SCOPED_TRACE(c.guide ? std::to_string(*c.guide) : "missing");
    // All cases share one app, so the stored values are wiped before each; otherwise a guide value
    // left by one case would decide the next.
    sv::Prefs::DeleteAll();
    if (c.guide) sv::Prefs::SetInt(NewGuideController::kGuideKey, *c.guide);
    Start();
    if (!c.tutorial) {
      EXPECT_EQ(Active(), SceneNames::kMenuScene);
      EXPECT_TRUE(Showing("MainMenu"));
      continue;
    }
    // The mode is already set while the loading scene is still up, before "S3" becomes active.
    EXPECT_EQ(GlobalData::share->_playModel, ControllerMode::NewGuide);
    EXPECT_EQ(Active(), SceneNames::kLoadingScene);
    EXPECT_TRUE(t.StepUntil([] { return Active() == "S3"; }, 5));
  }
}

// The single-player page sends each mode to its court through the loading scene, and the
// court's menu button comes back to the main menu.
TEST_F(SceneFlow, ModesGoThroughLoadingToTheirCourtAndBackToTheMenu) {
  // A guide value of 0 makes Start() end on the main menu instead of in the tutorial.
  sv::Prefs::SetInt(NewGuideController::kGuideKey, 0);
  Start();
  ASSERT_TRUE(t.Call("MenuSceneCore.OpenSinglePlayer"));
  t.Step();
  EXPECT_TRUE(Showing("SinglePlayer"));
  EXPECT_FALSE(Showing("MainMenu"));
  ASSERT_TRUE(t.Call("SinglePlayerPage.PlayThreePoint"));
  t.Step();
  EXPECT_EQ(Active(), SceneNames::kLoadingScene);
  ASSERT_TRUE(t.StepUntil([] { return Active() == "S5"; }, 5));
  // Court 5 also serves free throws, so the scene alone does not tell which mode was picked; the
  // type has to survive the scene change too.
  EXPECT_EQ(GlobalData::share->_singleType, SingleType::THREE_POINT);
  EXPECT_EQ(GlobalData::share->_gameSceneId, 5);
  ASSERT_TRUE(t.Call("CourtHud.Menu"));
  t.Step(2);
  EXPECT_EQ(Active(), SceneNames::kMenuScene);
  EXPECT_TRUE(Showing("MainMenu"));
}

// The shop opens over the main menu and its RETURN closes it, the main menu staying open.
TEST_F(SceneFlow, TheShopOpensOverTheMenu) {
  sv::Prefs::SetInt(NewGuideController::kGuideKey, 0);
  Start();
  ASSERT_TRUE(t.Call("MenuSceneCore.OpenShop"));
  t.Step();
  EXPECT_TRUE(Showing("Shop"));
  // Unlike the single-player page, which hides the main menu, the shop leaves it active beneath.
  EXPECT_TRUE(Showing("MainMenu"));
  ASSERT_TRUE(t.Call("ShopPanel.Return"));
  t.Step();
  EXPECT_FALSE(Showing("Shop"));
  EXPECT_TRUE(Showing("MainMenu"));
}

TEST(SinglePlayerCourts, EachModeHasItsCourt) {
  const std::vector<std::pair<SingleType, int>> courts{{SingleType::CHALLENGE, 1}, {SingleType::ARCADE, 2},
                                                       {SingleType::TIME_ATTACK, 3}, {SingleType::NOT_MISS, 4},
                                                       {SingleType::FREE_THROW, 5}, {SingleType::THREE_POINT, 5}};
  for (auto [type, court] : courts) EXPECT_EQ(SinglePlayerPage::CourtOf(type), court);
}

// The menu scene opens the panel asked for; menus without a panel of their own open the main.
TEST(MenuScene, OpensTheMenuAskedFor) {
  sv::test::TestApp t;
  struct Case {
    MenuType menu;
    const char* panel;
  };
  for (const Case& c : {Case{MenuType::Main, "Main"}, Case{MenuType::SinglePalyer, "Main"},
                        Case{MenuType::Missions, "Missions"}, Case{MenuType::CSMath, "Championships"},
                        Case{MenuType::ClassicSelect, "ClassicSelect"}}) {
    SCOPED_TRACE(c.panel);
    // Everything is wired inside the builder, before the first step: the requested menu is set,
    // the slots are filled and the panels are inactive. The panel that is current after the step
    // was therefore opened by the core. Ensure() comes first because the next line already uses
    // MainMenuManager::share.
    t.LoadScene("Menu", [&c](sv::Scene&) {
      SuiteGlobal::Ensure();
      MainMenuManager::share->currentMenu = c.menu;
      auto& core = *sv::GameObject::Create("Core")->AddComponent<MenuSceneCore>();
      core._menuManager = sv::GameObject::Create("MenuManager")->AddComponent<PanelManager>();
      for (auto [slot, name] : {std::pair{&core._mainMenu, "Main"}, {&core._missionsMenu, "Missions"},
                                {&core._championshipsMenu, "Championships"},
                                {&core._classicSelectMenu, "ClassicSelect"}}) {
        *slot = sv::GameObject::Create(name);
        (*slot)->SetActive(false);
      }
    });
    t.Step();
    EXPECT_STREQ(sv::GameObject::Find("MenuManager")->GetComponent<PanelManager>()->current()->name().c_str(),
                 c.panel);
  }
}

// A second menu holder that wakes keeps the menu the first was asked for.
TEST(MenuScene, ASecondMenuHolderKeepsTheRequestedMenu) {
  sv::test::TestApp t;
  t.LoadScene("Menu", [](sv::Scene&) {
    SuiteGlobal::Ensure();
    MainMenuManager::share->currentMenu = MenuType::CSMath;
    // The new holder takes over the share pointer, so the requested menu has to be carried across
    // to it or the request would be lost with the change.
    sv::GameObject::Create("Other")->AddComponent<MainMenuManager>();
  });
  t.Step();
  EXPECT_EQ(MainMenuManager::share->gameObject()->name(), "Other");
  EXPECT_EQ(MainMenuManager::share->currentMenu, MenuType::CSMath);
}

// The expected sizes fit a 640 x 960 design, scaled by the smaller ratio and cut to whole numbers.
// For 1080 x 1920 the ratios are 1.6875 and 2, so the height is 1920 / 1.6875 = 1137.8, kept as
// 1137. For 1920 x 1080 they are 3 and 1.125, which gives 1706 x 960. A screen 600 wide is below
// the design and, like an empty one, yields no size.
TEST(DesignResolution, NarrowerDesignOnlyAndTheWidthParityFlips) {
  using Size = GameSceneManager::Size;
  EXPECT_EQ(GameSceneManager::DesignFor(1080, 1920), (Size{640, 1137}));
  EXPECT_EQ(GameSceneManager::DesignFor(1920, 1080), (Size{1706, 960}));
  EXPECT_EQ(GameSceneManager::DesignFor(1280, 1920), (Size{640, 960}));
  EXPECT_EQ(GameSceneManager::DesignFor(600, 1000), std::nullopt);
  EXPECT_EQ(GameSceneManager::DesignFor(0, 0), std::nullopt);

  sv::test::TestApp t;
  sv::Screen::SetSize(1080, 1920);
  GameSceneManager* scenes = nullptr;
  t.LoadScene("Frame", [&](sv::Scene&) { scenes = sv::GameObject::Create("S")->AddComponent<GameSceneManager>(); });
  t.Step();
  ASSERT_TRUE(sv::Screen::requested());
  // The first request is one wider than the design's 640. Each return from pause then flips the
  // width between 640 and 641, while DesignFor itself keeps giving 640.
  EXPECT_EQ(sv::Screen::requested()->width, 641);
  EXPECT_EQ(sv::Screen::requested()->height, 1137);
  scenes->OnApplicationPause(false);
  EXPECT_EQ(sv::Screen::requested()->width, 640);
  scenes->OnApplicationPause(false);
  EXPECT_EQ(sv::Screen::requested()->width, 641);
}

TEST(DesignResolution, AScreenNarrowerThanTheDesignIsLeftAlone) {
  sv::test::TestApp t;
  sv::Screen::SetSize(600, 1000);
  // Taken after SetSize, so the comparison below shows that neither waking nor resuming made a
  // request, whatever was there before.
  const std::optional<sv::Resolution> before = sv::Screen::requested();
  GameSceneManager* scenes = nullptr;
  t.LoadScene("Frame", [&](sv::Scene&) { scenes = sv::GameObject::Create("S")->AddComponent<GameSceneManager>(); });
  t.Step();
  scenes->OnApplicationPause(false);
  EXPECT_EQ(sv::Screen::requested(), before);
  EXPECT_EQ(scenes->scaleWidth, 0);
}

// The label climbs one step a frame from 0%; the frame it shows 100% is the last of the
// loading scene.
TEST(LoadingScene, CountsEveryStepAndActivatesAfterAHundred) {
  sv::test::TestApp t;
  sv::SceneManager::Register({-1, "Next", [](sv::Scene&) { sv::GameObject::Create("Arrived"); }});
  SuiteScenes::Register();
  t.LoadScene("Boot", [](sv::Scene&) { SuiteGlobal::Ensure(); });
  GameSceneManager::share->Loading("Next");
  t.Step();
  ASSERT_EQ(Active(), SceneNames::kLoadingScene);
  std::vector<int> shown;
  // Each pass reads the label before stepping. The step that brings 100 also activates "Next" and
  // ends the loop, so the last value read is 99. The limit of 200 frames stops the loop if the
  // scene never changes.
  for (int frame = 0; frame < 200 && Active() == SceneNames::kLoadingScene; ++frame) {
    const std::string text = sv::GameObject::Find("Percent")->GetComponent<sv::Text>()->text();
    // std::stoi reads the leading digits and ignores whatever follows them, such as a percent
    // sign.
    shown.push_back(std::stoi(text));
    t.Step();
  }
  EXPECT_EQ(Active(), "Next");
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), 0);
  EXPECT_EQ(shown.back(), 99);
  // A repeated value is allowed, but a skipped or falling one is not.
  for (size_t i = 1; i < shown.size(); ++i) {
    EXPECT_GE(shown[i] - shown[i - 1], 0) << "at " << i;
    EXPECT_LE(shown[i] - shown[i - 1], 1) << "at " << i;
  }
}

}  // namespace
}  // namespace suite
