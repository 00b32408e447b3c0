#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "EconomyFixture.h"
#include "RootFixture.h"
#include "baseball/foundation/AppManager.h"
#include "baseball/foundation/MatchPlayView.h"
#include "platform/math/Random.h"

namespace baseball::testing {

// The match as the task rules read it, set by each test.
class FakeMatch : public sv::Component, public MatchPlayView {
 public:
  static constexpr std::string_view kClassName = "FakeMatch";
  bool IsUserBatting() const override { return userBats; }
  int StrikePitchTypeCount() const override { return strikePitchTypes; }
  bool WasPitchAStrike() const override { return strike; }

  void Awake() override { Attach(*this, *this); }
  void OnDestroy() override { Detach(*this); }

  bool userBats = true;
  int strikePitchTypes = 0;
  bool strike = false;
};

// A running root object with a new career (its first team drawn), a fake match and a seeded
// generator; saves are counted from here on.
class CareerTest : public RootTest {
 protected:
  void SetUp() override {
    RootTest::SetUp();
    LoadRootScene("main", [](sv::Scene&) {
      sv::GameObject::Create("GameplayManager")->AddComponent<FakeMatch>();
    });
    app->Step();
    match = static_cast<FakeMatch*>(MatchPlayView::Current());
    sv::Random::InitState(2024);
    sv::Debug::ClearLines();
    flushes = 0;
  }

  void SetClock(int64_t ticks) {
    now = ticks;
    Clock::SetLocalSource([this] { return now; });
  }
  AppManager& root() { return *AppManager::instance; }
  MyTeamData& team() { return *root().StoreManager->myTeamData; }
  StorageManager& tables() { return *root().StorageManager; }
  // A game of the type in the open-game list, made the active game with the user at home.
  std::shared_ptr<GameData> StartGame(EMatchType type,
                                      EMatchInnings innings = EMatchInnings::nine) {
    auto game = std::make_shared<GameData>();
    game->ID = type == EMatchType::QuickGame ? "QuickGame"
               : type == EMatchType::CupGame ? "CupGame"
                                             : "LeagueGame";
    game->Matchup = type;
    game->MatchInnings = innings;
    game->Scoreboard = std::make_shared<ScoreboardData>();
    game->HomeTeam = std::make_shared<TeamData>();
    game->HomeTeam->UserName = GlobeData::UserName;
    game->VisitingTeam = std::make_shared<TeamData>();
    game->VisitingTeam->UserName = "Visitors";
    root().StoreManager->gameDataList->Store(game);
    root().ActiveGame = game;
    return game;
  }

  FakeMatch* match = nullptr;
  int64_t now = 0;
};

}  // namespace baseball::testing
