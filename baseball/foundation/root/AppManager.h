#pragma once
#include <array>
#include <functional>
#include <memory>

#include "baseball/foundation/save/GameData.h"
#include "baseball/foundation/save/GameHost.h"
#include "baseball/foundation/career/StorageManager.h"
#include "baseball/foundation/save/StoreManager.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace baseball {

class GameManager;
class TestHit;

// The root object of the baseball game, one for the whole run: the first one to wake is kept
// across scene loads and builds the services (game manager, data tables, back key, save); any
// later one removes its own object. Its first frame prepares a new career; every frame it
// passes the back key on. It is the saved records' GameHost.
class AppManager : public sv::Component, public GameHost {
 public:
  static constexpr std::string_view kClassName = "AppManager";
  static inline sv::Ref<AppManager> instance;
  // The scene every change between baseball scenes goes through, which also tells the player
  // when the data tables did not load.
  static constexpr const char* kLoadingScene = "loading";

  // The game being played: the stored record of the game list itself.
  std::shared_ptr<GameData> ActiveGame;
  // A test component set in the scene that the match consults.
  sv::Ref<TestHit> testHit;
  std::unique_ptr<::baseball::StorageManager> StorageManager;
  std::unique_ptr<::baseball::StoreManager> StoreManager;
  // Game creation and statistics booking; made by the factory the match installs, absent
  // until then.
  std::shared_ptr<GameManager> GameManger;
  bool isTutorials = false;  // the match being played is the tutorial game
  bool isChips = false;      // the next rewarded video pays a gem rather than money
  bool isLose = false;       // the game just played was lost
  bool isGame = false;       // a game was just played

  void Awake() override;
  void Start() override;
  void Update() override;

  // Builds the services in their order; the tables load before the save, so that the save's
  // rules can look players up from the start.
  void Init();
  // Prepares a new career and saves it.
  void InitFirst();
  // InitFirst, with a failed table lookup logged instead of raised.
  void TryInitFirst();

  using GameManagerFactory = std::function<std::shared_ptr<GameManager>()>;
  static void SetGameManagerFactory(GameManagerFactory factory);

  // Books one finished game of the current career exactly once: task events, team counters,
  // the quick-game difficulty, the cup round or the season, the open quick game, then saves.
  // sc1 and sc2 are the user's and the opponent's runs of an automatic game (isAuto); a played
  // game's score is read from ActiveGame. `hit` is passed by the callers and not read.
  void StoreMatchupGameResult(EMatchType matchType, bool isVictory, bool isAuto, int sc1, int sc2,
                              int hit);
  // Simulates nine innings between two rosters; true when roster 1 wins (it wins every tie, by
  // one run more than it scored).
  bool AutoGame(const RosterData& roster1, const RosterData& roster2, int& score1,
                int& score2) const override;
  const GameData* ActiveGameData() const override { return ActiveGame.get(); }
  // The runs of one scoring inning of the simulation, 1..10.
  int GetScore() const;
  // The user's and the opponent's runs in ActiveGame; the opponent's is -1 without a game.
  int GetUserScore() const;
  int GetOpScore() const;
  // The user's starter pitched all of ActiveGame.
  bool IsCompleteGame() const;
  // A fresh result of a finished season stage or cup in the career, replacing any other.
  void SetResult(int type, int rank, int winNum, bool isFinal, bool isShort) const;
  void SetResult(int type, int rank, bool isShort) const;
  void SetResult(int type, int rank) const;
  bool ShouldLevelUp() const;
  // Money (or, one time in ten, an item of pack 9) for the game just played.
  RewardData GetGameReward(bool isWin) const;
  RewardData GetRegularSeasonMoney(int winNum, bool isShort) const;
  RewardData GetRegularSeasonAuto(int winNum, bool isShort) const;
  RewardData GetPlayoffsGem(int rank, bool isShort) const;
  RewardData GetPlayoffsReward() const;
  // A pitcher's full stamina points; 0 for an id the pitcher table does not know.
  int GetVitality(int pitcherId) const;
  // Schedules the three local notifications when the player leaves; nothing without a root.
  static void SetNotification();

 private:
  void HoldOnLoadingScreen();
  // The run weights of the automatic game.
  std::array<int, 10> score = {50, 20, 10, 5, 4, 3, 3, 2, 2, 1};

  void StoreSeasonGameResult(MyTeamData& team, bool isVictory) const;
  void StoreRegularSeasonGame(MyTeamData& team, MySeasonData& season, bool isVictory) const;
  void StorePlayoffGame(MyTeamData& team, MySeasonData& season, bool isVictory) const;
  void StoreCupGame(MyTeamData& team, bool isVictory) const;
  // The factor the season's rewards scale with, in tenths: 10 + 2 per difficulty step above 1.
  // The rewards are its exact integer part (1.4 x 7 x 50 pays 490, where the product in
  // binary floating point would truncate to 489).
  int SeasonRewardTenths() const;
};

}  // namespace baseball
