/*
 * Drives the tutorial overlays and the settings dialog with taps, drags and the back key, then
 * compares the live career and settings data with the strings stored in Prefs. Checking both shows
 * when a change is saved as well as what changes: a drag saves on release, the notification switch
 * on closing. Tests of the overlays start with Load, while those of the dialog start with
 * LoadPastTutorial so that no overlay is in the way. The slider mapping is tested alone, as a
 * plain function.
 */
#include <gtest/gtest.h>

#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/save/GameData.h"
#include "baseball/foundation/ui/LoadingSceneBuilder.h"
#include "baseball/match/game/GameManager.h"
#include "platform/core/SceneManager.h"
#include "baseball/shell/DialogRequest.h"
#include "baseball/shell/DialogSetting.h"
#include "baseball/shell/MusicDrag.h"
#include "platform/core/Screen.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui2d/UIPanel.h"
#include "tests/baseball/shell/ShellFixture.h"

namespace baseball::testing {
namespace {

// An empty reference counts as hidden, because it is tested before activeSelf is called.
bool Shown(const sv::Ref<sv::GameObject>& obj) { return obj && obj->activeSelf(); }

TEST_F(ShellTest, TheMainTutorialWalksThroughItsPanelsAndThenSetsItsFlag) {
  Load();
  TutorialsManager& t = tutorials();
  ASSERT_TRUE(Shown(t.bg));
  ASSERT_TRUE(Shown(t.firstMain[0]));
  // The save as it stood before the first tap. The last tap must leave a different string, which
  // shows that the finished tutorial reached Prefs and not only memory.
  const std::string before = sv::Prefs::GetString("MyTeamData");
  // Next on panel 0 leads to panel 1 and Next on panel 1 to panel 2. The third Next, after the
  // loop, is the one that ends the tutorial, so the flag must stay false in here.
  for (int panel = 1; panel <= 2; ++panel) {
    Tap(t.firstMain[panel - 1]->transform()->Find("Next")->gameObject());
    EXPECT_TRUE(Shown(t.firstMain[panel]));
    EXPECT_FALSE(Shown(t.firstMain[panel - 1]));
    EXPECT_TRUE(Shown(t.bg));
    EXPECT_FALSE(career().tutorialsData.firstMain);
  }
  Tap(t.firstMain[2]->transform()->Find("Next")->gameObject());
  EXPECT_TRUE(career().tutorialsData.firstMain);
  EXPECT_TRUE(AppManager::instance->isTutorials);
  EXPECT_FALSE(Shown(t.bg));
  EXPECT_NE(sv::Prefs::GetString("MyTeamData"), before);
  // The next start of the shell clears the tutorial match's flag and shows no overlay.
  Load();
  EXPECT_FALSE(AppManager::instance->isTutorials);
  // tutorials() is asked again because t was bound before the second Load.
  EXPECT_FALSE(Shown(tutorials().bg));
}

TEST_F(ShellTest, TheSeasonTutorialStepsShowAndHideItsPanels) {
  Load();
  TutorialsManager& t = tutorials();
  // Five empty objects take the places of the season panels. They start inactive, so a panel that
  // shows later was shown by SetSeason.
  std::array<sv::GameObject*, 5> panels{};
  for (int k = 0; k < 5; ++k) {
    panels[k] = sv::GameObject::Create("season" + std::to_string(k));
    panels[k]->SetActive(false);
    t.firstSeason[k] = panels[k];
  }
  t.bg->SetActive(false);
  // SetSeason keeps its own place between calls: the loop makes the same call five times and
  // expects a different picture after each. The count has to start from 0 for the rows below to
  // match.
  t.id = 0;
  // Per step: the overlay, then panels 0..4.
  const std::vector<std::string> expected = {"1 10000", "0 01000", "1 01100", "1 01010",
                                             "0 01001"};
  for (int step = 0; step < 5; ++step) {
    t.SetSeason(nullptr);
    // The whole state goes into one string, so a failure shows all of it at once. Step 2, for
    // example, reads "1 01100": the overlay with panels 1 and 2.
    std::string seen = std::string(Shown(t.bg) ? "1" : "0") + " ";
    for (auto* p : panels) seen += p->activeSelf() ? "1" : "0";
    EXPECT_EQ(seen, expected[step]) << step;
    EXPECT_EQ(career().tutorialsData.firstSeasonPlay, step == 4);
  }
}

TEST(MusicDragMapping, TheTouchMapsOntoTheSliderAndIsClamped) {
  struct Case {
    float touchX;
    int width;
    float x;
  };
  // The cases fit 58 + 480 * (touchX / width - 0.5), held to 0..248. At width 1280, a touch at 960
  // gives 58 + 480 * 0.25 = 178, one at 480 gives -2 and is raised to 0, and one at 1280 gives 298
  // and is cut to 248. The 1080 cases show that the position counts relative to the screen width.
  const std::vector<Case> cases = {
      {0, 1280, 0},  {480, 1280, 0}, {640, 1280, 58}, {960, 1280, 178}, {1280, 1280, 248},
      {540, 1080, 58}, {900, 1080, 218},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(MusicDrag::SliderX(c.touchX, c.width), c.x) << c.touchX << " of " << c.width;
  }
}

TEST_F(ShellTest, DraggingTheMusicSliderSetsTheVolumeAndTheReleaseSavesIt) {
  LoadPastTutorial();
  shell().ShowDialogSetting();
  DialogSetting* d = Dialog<DialogSetting>();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->spriteMusic->width(), 248);
  sv::GameObject* slider = d->gameObject()->transform()->Find("Frame/MusicSlider")->gameObject();
  sv::UICamera* camera = sv::UICamera::Find(*slider);
  // The touch point is worked out from the slider's own place through the camera that shows it, so
  // the gesture still hits the slider if the layout moves.
  const sv::Vector2 start = camera->WorldToScreenPoint(slider->transform()->position());
  const std::string saved = sv::Prefs::GetString("SettingData");
  app->Press(start + sv::Vector2(40, 0));
  // Each input gets a frame of its own, so the press is handled before the drag arrives. Only the
  // last position, 60 to the right of the start, decides the value.
  app->Step();
  app->Drag(start + sv::Vector2(60, 0));
  app->Step();
  // The setting and the bar's width are whole numbers, so the fraction is cut off: 100.5 becomes
  // 100. The knob keeps the fraction, which is why it is compared with the uncut value below.
  const int expected = static_cast<int>(MusicDrag::SliderX(start.x + 60, sv::Screen::width()));
  EXPECT_EQ(settings().musicOn, expected);
  EXPECT_EQ(d->spriteMusic->width(), expected);
  EXPECT_FLOAT_EQ(d->buttonMusic->transform()->localPosition().x,
                  MusicDrag::SliderX(start.x + 60, sv::Screen::width()));
  // Moving the slider changes the live setting only; nothing is written until the finger lifts.
  EXPECT_EQ(sv::Prefs::GetString("SettingData"), saved);
  app->Release(start + sv::Vector2(60, 0));
  app->Step();
  EXPECT_NE(sv::Prefs::GetString("SettingData"), saved);
  // The sound volume is a separate setting and must still be at the full 248.
  EXPECT_EQ(settings().soundOn, 248);
}

TEST_F(ShellTest, TheNotificationSwitchIsSavedWhenTheBackKeyClosesTheSettings) {
  LoadPastTutorial();
  shell().ShowDialogSetting();
  DialogSetting* d = Dialog<DialogSetting>();
  Tap(d->gameObject()->transform()->Find("Frame/Notification")->gameObject());
  EXPECT_FALSE(settings().notification);
  EXPECT_EQ(d->buttonNotification->transform()->localPosition(), d->v3Off);
  // The switch has already changed the live setting, but the stored string must not show it yet.
  EXPECT_EQ(sv::Prefs::GetString("SettingData").find("\"notification\":false"), std::string::npos)
      << "saved before the dialog closed";
  app->Back();
  // Gives the dialog time to close before it is looked up and the save is read.
  Wait(0.5f);
  EXPECT_FALSE(Dialog<DialogSetting>());
  EXPECT_NE(sv::Prefs::GetString("SettingData").find("\"notification\":false"), std::string::npos);
}

TEST_F(ShellTest, TheSeasonResetAsksFirstAndKeepsEverythingButTheSeason) {
  LoadPastTutorial();
  MyTeamData& team = career();
  // The season values are chosen to differ from those expected after the reset, 1 and 2015, so the
  // test cannot pass on values that were there already.
  team.seasonData = std::make_shared<MySeasonData>();
  team.seasonDiffNum = 4;
  team.seasonYears = 2019;
  team.money = 1234;
  team.gem = 56;
  // Kept to show that the reset leaves the career with the same roster.
  const auto roster = team.rosterData;
  shell().ShowDialogSetting();
  Tap(Dialog<DialogSetting>()->gameObject()->transform()->Find("Frame/Reset")->gameObject());
  DialogRequest* ask = Dialog<DialogRequest>();
  ASSERT_TRUE(ask);
  EXPECT_EQ(Text(ask->labelName), "Reset Season?");
  // Both dialogs are open here, and the question needs the higher panel depth.
  EXPECT_GT(ask->GetComponent<sv::UIPanel>()->depth(),
            Dialog<DialogSetting>()->GetComponent<sv::UIPanel>()->depth());
  // Asking alone must not touch the season; only the tap on Yes drops it.
  EXPECT_TRUE(team.seasonData);
  Tap(ask->gameObject()->transform()->Find("Frame/Yes")->gameObject());
  EXPECT_FALSE(team.seasonData);
  EXPECT_EQ(team.seasonDiffNum, 1);
  EXPECT_EQ(team.seasonYears, 2015);
  EXPECT_EQ(team.money, 1234);
  EXPECT_EQ(team.gem, 56);
  EXPECT_EQ(team.rosterData, roster);
  EXPECT_NE(sv::Prefs::GetString("MyTeamData").find("\"seasonYears\":2015"), std::string::npos);
}

TEST_F(ShellTest, TheTutorialMatchSendsTheUsersTeamInAsVisitorForThreeInnings) {
  // Installed before the shell loads, since the tutorial match needs the match manager that the
  // assertion below looks for.
  GameManager::Install();
  LoadPastTutorial();
  ASSERT_TRUE(AppManager::instance->GameManger);
  shell().ShowDialogSetting();
  sv::GameObject* button = Dialog<DialogSetting>()->gameObject()->transform()->Find("Frame/Tutorial")->gameObject();
  // Without the match scene in the build the player stays, and nothing is marked.
  Tap(button);
  EXPECT_TRUE(sv::Debug::Contains("The scene \"main\" is not in this build; the shell stays"));
  EXPECT_FALSE(AppManager::instance->isTutorials);
  EXPECT_EQ(AppManager::instance->ActiveGame, nullptr);

  // With both scenes registered, the same tap that was refused above now goes through. An empty
  // match scene is enough, because the test stops at the loading scene.
  sv::SceneManager::Register({-1, "main", [](sv::Scene&) {}});
  sv::SceneManager::Register({-1, LoadingSceneBuilder::SceneName, &LoadingSceneBuilder::Build});
  // The tutorial match must leave no trace in the career: neither the saved list of games nor the
  // firstPlay flag may change when it is set up.
  const std::string games = sv::Prefs::GetString("GameDataList");
  const MyTutorials flags = career().tutorialsData;
  Tap(button);
  const auto game = AppManager::instance->ActiveGame;
  ASSERT_TRUE(game);
  EXPECT_TRUE(AppManager::instance->isTutorials);
  EXPECT_EQ(game->Matchup, EMatchType::QuickGame);
  EXPECT_EQ(game->MatchInnings, EMatchInnings::three);
  EXPECT_EQ(game->VisitingTeam->RosterData->Name, GlobeData::UserName);
  EXPECT_NE(game->HomeTeam->RosterData->Name, GlobeData::UserName);
  EXPECT_EQ(GlobeData::nextScene, 1);
  EXPECT_EQ(sv::Prefs::GetString("GameDataList"), games);
  EXPECT_EQ(career().tutorialsData.firstPlay, flags.firstPlay);
  // The game and the next scene are set during the tap itself, while the change of scene is
  // checked only after a frame has run.
  app->Step();
  EXPECT_EQ(sv::SceneManager::GetActiveScene().name(), "loading");
}

}  // namespace
}  // namespace baseball::testing
