/*
 * Opens the ready menu through the shell for quick, league and cup games and checks who plays at
 * home, how many innings are set, and what the heat wrap, auto play and play buttons do to the
 * career. The fixture installs the game manager and loads the shell before a test body runs.
 * Career data, settings and scripted draws go in before the menu opens, because opening it builds
 * the game from them. After that the tests tap buttons, let time pass, and compare the menu's
 * labels with the game it holds and with the career counters.
 */
#include <gtest/gtest.h>

#include <deque>

#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/ui/LoadingSceneBuilder.h"
#include "baseball/match/game/GameManager.h"
#include "baseball/screen/DialogEndOfGame.h"
#include "baseball/shell/DialogAutoLoading.h"
#include "baseball/shell/KickMenu.h"
#include "baseball/shell/ReadyMenu.h"
#include "platform/core/SceneManager.h"
#include "tests/baseball/shell/ShellFixture.h"

namespace baseball::testing {
namespace {

// The menu, the career and the settings live in the shell and are shared by all steps of one test,
// so a test that opens the menu several times goes back to the main menu in between.
class ReadyMenuTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    GameManager::Install();
    LoadPastTutorial();
  }
  ReadyMenu& ready() { return static_cast<ReadyMenu&>(*shell().readyMenu); }
  // Every draw of the ready menu comes from `draws`, in order.
  void Script(std::deque<int> draws) {
    // The queue sits behind a shared pointer so that copies of the function take from one queue
    // and no draw is handed out twice. An empty queue answers with the lower bound, and the upper
    // bound is ignored, so a scripted number reaches the menu as it stands.
    ready().randomInt = [queue = std::make_shared<std::deque<int>>(std::move(draws))](int lo, int) {
      if (queue->empty()) return lo;
      const int next = queue->front();
      queue->pop_front();
      return next;
    };
  }
  // Lets time pass before the press and again after it, so callers find the menu already open with
  // its game built. Draws meant for the choice of sides have to be scripted before this call.
  void Open(EMatchType type) {
    Wait(1.1f);
    switch (type) {
      case EMatchType::QuickGame: shell().QuickGamePressed(); break;
      case EMatchType::LeagueGame: shell().SeasonGameReadyPressed(); break;
      case EMatchType::CupGame: shell().CupGameReadyPressed(); break;
    }
    Wait(0.5f);
  }
  // The tests compare this counter before and after a game instead of expecting a fixed total.
  int Played() {
    return career().statsData.allGame[static_cast<size_t>(ETeamStats::GamesPlayed)];
  }
  // Compares roster pointers, so it asks for the career's own roster and not for an equal one. It
  // needs a game, which exists once the menu has been opened.
  bool UserHome() { return ready().game->HomeTeam->RosterData == career().rosterData; }
  static void RegisterMatch() {
    // Play refuses to leave the shell while "main" is unknown. The match itself is an empty scene,
    // enough for the tests, which stop at the loading scene.
    sv::SceneManager::Register({-1, "main", [](sv::Scene&) {}});
    sv::SceneManager::Register({-1, LoadingSceneBuilder::SceneName, &LoadingSceneBuilder::Build});
  }
};

TEST_F(ReadyMenuTest, ThePlayMenusQuickGameOpensTheReadyMenuWithBothTeams) {
  shell().KickPressed();
  Wait(1.1f);
  // A drawn 1 puts the user at home in a quick game, so r1 is the user's team and r2 the opponent
  // below.
  Script({1});
  Tap(At("KickMenu", "QUICK GAME/startGame/Play"));
  Wait(0.5f);
  ASSERT_TRUE(Active(&ready()));
  ASSERT_TRUE(ready().game);
  EXPECT_EQ(Text(ready().matchType), "Quick Game");
  EXPECT_TRUE(UserHome());
  EXPECT_EQ(Text(ready().homeName), GlobeData::UserName);
  EXPECT_EQ(Text(ready().visitName), *ready().r2->Name);
  // The averages are cut to whole numbers, not rounded: 78.9 would read 78.
  EXPECT_EQ(Text(ready().homeBat), std::to_string(static_cast<int>(ready().r1->GetAvgBat())));
  EXPECT_EQ(Text(ready().visitPitch), std::to_string(static_cast<int>(ready().r2->GetAvgPitch())));
  EXPECT_FALSE(Text(ready().card1.name).empty());
  EXPECT_FALSE(Text(ready().card2.labelArm).empty());
}

TEST(ReadyMenuRules, TheUserLosesWhenTheWinnerIsTheOtherSide) {
  // The four rows are the whole truth table. The user has lost exactly when both flags agree: the
  // home side won while he visits, or the visitors won while he is at home.
  struct Case {
    bool homeWon, userVisits, lost;
  } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(ReadyMenu::UserLost(c.homeWon, c.userVisits), c.lost) << c.homeWon << c.userVisits;
  }
}

TEST_F(ReadyMenuTest, SidesFollowTheCoinTheTutorialAndTheSeasonRecord) {
  // Quick game: a drawn 0 or the tutorial overlay sends the user in as visitor.
  for (auto [draw, tutorial, home] : {std::tuple{1, false, true}, std::tuple{0, false, false},
                                      std::tuple{1, true, false}}) {
    Script({draw});
    // The overlay has to be set before the menu opens, since the side is settled on opening. In
    // the third case the coin alone would give home, and the overlay overrules it.
    tutorials().bg->SetActive(tutorial);
    Open(EMatchType::QuickGame);
    EXPECT_EQ(UserHome(), home) << draw << tutorial;
    // Both are put back so that the next pass starts from the main menu without the overlay of
    // this one.
    tutorials().bg->SetActive(false);
    shell().SetMain();
  }
  // Cup: a drawn 1 sends the user in as visitor; the opponent is the round's team.
  career().cupData = AppManager::instance->StorageManager->GetMyCupData(1);
  career().cupData->roundNum = 2;
  for (auto [draw, home] : {std::tuple{1, false}, std::tuple{0, true}}) {
    Script({draw});
    Open(EMatchType::CupGame);
    EXPECT_EQ(UserHome(), home);
    EXPECT_EQ(Text(ready().matchType), "Cup Game");
    // Home is r1 and the visitor is r2, so the opponent is whichever the user is not. The round
    // number indexes the cup's rosters directly: round 2 meets entry 2.
    EXPECT_EQ(home ? ready().r2 : ready().r1, (*career().cupData->rosterData)[2]);
    shell().SetMain();
  }
  // Season: at home exactly when the record says so, in the regular season and the play-offs.
  career().seasonData = AppManager::instance->StorageManager->GetMySeasonData(1, SeasonType::SHORT);
  // A reference into the career, so that changing the game number here is what the menu reads at
  // the next opening.
  MySeasonData& season = *career().seasonData;
  for (int game = 1; game <= 3; ++game) {
    season.gameNum = game;
    Open(EMatchType::LeagueGame);
    EXPECT_EQ(UserHome(), season.IsHomeTeam()) << game;
    // The visiting side is the season's opponent when the user is at home, and the user's own
    // roster otherwise.
    EXPECT_EQ(ready().game->VisitingTeam->RosterData, UserHome() ? season.GetRosterData() : career().rosterData);
    shell().SetMain();
  }
}

TEST_F(ReadyMenuTest, TheInningsChoiceStartsAtTheLastGamesAndGoesIntoTheGame) {
  // Settings keep the innings as a plain number. Starting at six makes all three later choices a
  // real change: six to nine, nine to one, one to three.
  settings().gameInnings = static_cast<int>(EMatchInnings::six);
  Open(EMatchType::QuickGame);
  EXPECT_EQ(Text(ready().labelInning), "6 innings");
  EXPECT_EQ(ready().game->MatchInnings, EMatchInnings::six);
  for (auto [text, innings] : {std::pair{"9 innings", EMatchInnings::nine},
                               std::pair{"1 innings", EMatchInnings::one},
                               std::pair{"3 innings", EMatchInnings::three}}) {
    ready().popupList->SetValue(text);
    EXPECT_EQ(ready().game->MatchInnings, innings);
    EXPECT_EQ(Text(ready().labelInning), text);
  }
}

TEST_F(ReadyMenuTest, AHeatWrapLetsTheRestingAceStartWithFullStamina) {
  const int ace = career().rosterData->SP1;
  // Rest is booked per match type, which is why the ace has to be set again for the cup further
  // down.
  career().rotationData.Set(ace, EMatchType::QuickGame);  // the ace rests
  career().gem = 0;
  Open(EMatchType::QuickGame);
  ASSERT_EQ(ready().aceNum, ace);
  EXPECT_TRUE(ready().spriteIce->activeSelf());
  // The icon stands at -46 while the offer shows and at -86 once it is gone.
  EXPECT_FLOAT_EQ(ready().playerIcon->transform()->localPosition().y, -46);
  EXPECT_TRUE(ready().icePrice->activeSelf());

  // The first offer of a cup or season game is explained once.
  ASSERT_FALSE(career().tutorialsData.firstHeatWrapReady);
  // A quick game has just made the offer without setting the flag, so the cup game that follows is
  // still the first to explain it.
  shell().SetMain();
  career().cupData = AppManager::instance->StorageManager->GetMyCupData(1);
  career().rotationData.Set(ace, EMatchType::CupGame);
  Open(EMatchType::CupGame);
  ASSERT_TRUE(tutorials().heatWarpItem->activeSelf());
  Tap(tutorials().heatWarpItem->transform()->Find("Next")->gameObject());
  EXPECT_TRUE(career().tutorialsData.firstHeatWrapReady);
  EXPECT_FALSE(tutorials().bg->activeSelf());

  // Without gems nothing is taken and the offer stays.
  Tap(ready().spriteIce->transform()->Find("UseIce")->gameObject());
  EXPECT_TRUE(ready().spriteIce->activeSelf());
  EXPECT_FALSE(career().rotationData.IsActive(ace, EMatchType::CupGame));

  career().iceWrapNum = 2;
  // The wraps were put into the career behind the menu's back, so the menu has to be told to read
  // them again.
  ready().UpdateItem();
  // A stamina no pitcher has, so only the heat wrap can set the ace's.
  (UserHome() ? ready().game->HomeTeam : ready().game->VisitingTeam)->CurrentPitcherVitality = -7;
  EXPECT_EQ(Text(sv::Ref<sv::UILabel>(ready().iceOwn->transform()->Find("Label")->gameObject()->GetComponent<sv::UILabel>())), "OWN:2");
  Wait(1.1f);
  Tap(ready().spriteIce->transform()->Find("UseIce")->gameObject());
  // Two wraps become one. Gems are still at zero, so the wrap was paid from those owned.
  EXPECT_EQ(career().iceWrapNum, 1);
  EXPECT_TRUE(career().rotationData.IsActive(ace, EMatchType::CupGame));
  const TeamData& user = UserHome() ? *ready().game->HomeTeam : *ready().game->VisitingTeam;
  EXPECT_EQ(user.Pitcher, ace);
  EXPECT_EQ(user.CurrentPitcherVitality, AppManager::instance->GetVitality(ace));
  // Here -1 means that no resting ace is on offer any more.
  EXPECT_EQ(ready().aceNum, -1);
  EXPECT_FALSE(ready().spriteIce->activeSelf());
  EXPECT_FLOAT_EQ(ready().playerIcon->transform()->localPosition().y, -86);
}

TEST_F(ReadyMenuTest, AutoPlayBooksTheGameOnceOrGivesTheTicketBack) {
  career().autoPlayNum = 1;
  career().gem = 0;
  Open(EMatchType::QuickGame);
  EXPECT_TRUE(ready().autoOwn->activeSelf());
  EXPECT_FALSE(ready().autoPrice->activeSelf());

  // The overlay closed (as the back key closes a dialog) before the game is settled: the
  // ticket comes back.
  Tap(At("ReadyMenu", "Auto"));
  // The ticket is taken at the tap, before any result exists, so closing early has to return it.
  EXPECT_EQ(career().autoPlayNum, 0);
  ASSERT_TRUE(Dialog<DialogAutoLoading>());
  Dialog<DialogAutoLoading>()->Close();
  Wait(0.5f);
  EXPECT_EQ(career().autoPlayNum, 1);
  EXPECT_TRUE(Active(&ready()));

  // Left to run, the overlay settles the game after a second and books it.
  const int games = Played();
  const int wins = career().statsData.allGame[static_cast<size_t>(ETeamStats::Wins)];
  Wait(1.1f);
  // Scripted after the menu has opened, so the choice of sides uses none of these. They are used
  // in order: 5 and 7 are the hits beyond runs for home and visitor, 2 and 4 their errors.
  Script({5, 7, 2, 4});
  Tap(At("ReadyMenu", "Auto"));
  Wait(1.5f);
  EXPECT_EQ(career().autoPlayNum, 0);
  EXPECT_EQ(Played(), games + 1);
  // The box score tells the result and both sides' runs, hits and errors; CONTINUE moves on.
  ASSERT_TRUE(Dialog<DialogEndOfGame>());
  DialogEndOfGame& box = *Dialog<DialogEndOfGame>();
  // The game may go either way, so the expected panel is worked out from whether the win counter
  // grew.
  EXPECT_EQ(box.win->activeSelf(), career().statsData.allGame[static_cast<size_t>(ETeamStats::Wins)] > wins);
  EXPECT_NE(box.win->activeSelf(), box.lost->activeSelf());
  EXPECT_EQ(Text(box.homeName), ready().r1->Name.value_or(""));
  EXPECT_EQ(Text(box.visitName), ready().r2->Name.value_or(""));
  EXPECT_EQ(std::stoi(Text(box.homeH)) - std::stoi(Text(box.homeR)), 5) << "3 more hits than runs, drawn";
  EXPECT_EQ(std::stoi(Text(box.visitH)) - std::stoi(Text(box.visitR)), 7);
  EXPECT_EQ(Text(box.homeE), "2");
  EXPECT_EQ(Text(box.visitE), "4");
  EXPECT_TRUE(Active(&ready())) << "the box holds the player until CONTINUE";
  Wait(1.1f);
  Tap(box.transform()->Find("ButtonMenu")->gameObject());
  Wait(0.5f);
  EXPECT_FALSE(Dialog<DialogEndOfGame>());
  EXPECT_TRUE(Active(shell().kickMenu.get()));

  // Without a ticket or the gems for one nothing happens, and the menu says why.
  Open(EMatchType::QuickGame);
  EXPECT_FALSE(ready().labelNoGems->gameObject()->activeSelf());
  Tap(At("ReadyMenu", "Auto"));
  EXPECT_FALSE(Dialog<DialogAutoLoading>());
  EXPECT_EQ(Played(), games + 1);
  EXPECT_TRUE(ready().autoPrice->activeSelf());
  EXPECT_TRUE(ready().labelNoGems->gameObject()->activeSelf());
  // The price comes from the supplies table, so the expected text follows a change of price.
  EXPECT_EQ(Text(ready().labelNoGems), "Not enough gems: AUTO PLAY costs " +
                                           std::to_string(AppManager::instance->StorageManager->SuppliesDataList.GetPrice1(1)) +
                                           " gems");
}

TEST_F(ReadyMenuTest, TheFirstTutorialsGameIsPlayedAwayAndNeverSaved) {
  RegisterMatch();
  // The counter feeds nothing and just labels a failure; the point is that the outcome holds on a
  // second run.
  for (int seed = 0; seed < 2; ++seed) {
    // The fixture has loaded past the tutorial, so the flag is cleared and the shell loaded again
    // to bring its panels back.
    career().tutorialsData.firstMain = false;
    Load();
    for (int panel = 0; panel < 3; ++panel) {
      Tap(tutorials().firstMain[panel]->transform()->Find("Next")->gameObject());
    }
    ASSERT_TRUE(AppManager::instance->isTutorials);
    Script({1});  // the coin would put the user at home
    Open(EMatchType::QuickGame);
    EXPECT_FALSE(UserHome()) << seed;
    Wait(1.1f);
    Tap(At("ReadyMenu", "Play"));
    ASSERT_TRUE(AppManager::instance->ActiveGame);
    EXPECT_TRUE(AppManager::instance->ActiveGame->IsCurrentUserVisitingTeam());
    EXPECT_FALSE(StoreManager::Current()->gameDataList->GetByID("QuickGame"))
        << "the tutorial match is not offered for resuming";
    // The change of scene shows after the next step of the app, not right after the tap.
    app->Step();
    ASSERT_EQ(sv::SceneManager::GetActiveScene().name(), "loading");
  }
}

TEST_F(ReadyMenuTest, PlayStoresTheGameBooksTheStarterAndLoadsTheMatch) {
  // Zero is none of the choices used here, so the three found in the settings later must have been
  // written by this game.
  settings().gameInnings = 0;
  Open(EMatchType::QuickGame);
  ready().popupList->SetValue("3 innings");
  // Without the match in the build the player stays and nothing is booked.
  Tap(At("ReadyMenu", "Play"));
  EXPECT_TRUE(sv::Debug::Contains("The scene \"main\" is not in this build; the shell stays"));
  EXPECT_FALSE(StoreManager::Current()->gameDataList->GetByID("QuickGame"));

  RegisterMatch();
  // The game and its starter are noted before Play, because the tap may hand the game over and
  // books the starter as resting.
  const std::shared_ptr<GameData> game = ready().game;
  const int starter = UserHome() ? game->HomeTeam->Pitcher : game->VisitingTeam->Pitcher;
  Wait(1.1f);
  Tap(At("ReadyMenu", "Play"));
  // Two null pointers would also be equal, so the next line makes sure that there is a game at
  // all.
  EXPECT_EQ(AppManager::instance->ActiveGame, StoreManager::Current()->gameDataList->GetByID("QuickGame"));
  ASSERT_TRUE(AppManager::instance->ActiveGame);
  EXPECT_EQ(AppManager::instance->ActiveGame->MatchInnings, EMatchInnings::three);
  EXPECT_EQ(settings().gameInnings, static_cast<int>(EMatchInnings::three));
  EXPECT_FALSE(career().rotationData.IsActive(starter, EMatchType::QuickGame));
  EXPECT_EQ(GlobeData::nextScene, 1);
  app->Step();
  EXPECT_EQ(sv::SceneManager::GetActiveScene().name(), "loading");
}

}  // namespace
}  // namespace baseball::testing
