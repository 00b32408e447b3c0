#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "baseball/foundation/common/ECurrencyType.h"
#include "baseball/foundation/save/MyCupData.h"
#include "baseball/foundation/save/MySeasonData.h"
#include "baseball/foundation/tables/RewardData.h"
#include "baseball/foundation/save/RosterData.h"
#include "baseball/foundation/tables/DataTables.h"
#include "baseball/foundation/tables/TableCheck.h"

namespace baseball {

// The baseball game's read-only data tables (its DataTables), loaded once at start-up, and the
// rules that work on them. Further rules live in .cpp files of their own, beside the loading here.
class StorageManager : public DataTables {
 public:
  // The XML text of a table by its resource name ("BatterDataList"), or absent.
  using TableSource = std::function<std::optional<std::string>(const std::string& resourceName)>;

  StorageManager() = default;
  StorageManager(const StorageManager&) = default;
  StorageManager& operator=(const StorageManager&) = default;
  ~StorageManager();

  // Loads every table from the resources "Data/" + name, in the fixed order. On the first fault
  // the loading stops with one error line naming table, row and attribute, every table is left
  // empty and the answer is false.
  bool LoadPlayerData();
  // The same from another source of table texts (test fixtures).
  bool LoadPlayerData(const TableSource& source);
  // Reads a single table from the given text into its field; false (with the error line) on a
  // fault or an unknown name, leaving the field as it was. The game's own loading checks
  // completely; fixtures may replace a table by a partial one.
  bool LoadTable(std::string_view resourceName, std::string_view xml,
                 TableCheck check = TableCheck::Values);
  bool IsLoaded() const { return loaded_; }
  // The line naming table, row and attribute of the fault that stopped the last loading;
  // empty when it did not stop.
  const std::string& LoadError() const { return loadError_; }

  // The player is on the current career's team: in one of its roster slots or inactive.
  bool IsPlayerAlreadyOnThisUsersRoster(int id) const;
  // A star rating drawn from ten weights: at the first index i whose running sum reaches a
  // uniform draw in [0, 1], i + 1 when ascending, else 10 - i; 10 or 1 when none does.
  static int GetDraftStar(std::span<const float> weights, bool ascending);
  // A random player of the rating (capped at 10) who fits the slot and is not on the user's
  // team, from the pitchers for slots 12..21, else the batters. With no such player the
  // nearest rating that has one is used; 0 (logged) when the slot fits nobody at all.
  int FindRandomPlayerAtStarLevel(int rating, ERosterPositionType slot) const;
  // A drawn roster of team-difficulty level `level`; -1 draws the user's first team, which
  // redraws (up to four more times) a player already placed in an earlier slot.
  RosterData GetRosterData(int level) const;
  // The user's first team: drawn, adjusted, named GlobeData::UserName, id and logo 0.
  RosterData GetInitRoster() const;
  // Pays a watched rewarded video to the current career and saves: a gem (counted against the
  // daily allowance) when isChips (the root's AppManager::isChips), else 100 money. An attached
  // shell redraws its currency header and shows what was paid.
  void GetAdsPurchase(bool isChips) const;

  // Purchases of the current career. Each compares the currency it needs with the price first:
  // when short it changes nothing, saves nothing and leaves the callback uncalled; when paid it
  // logs its analytics, pays, applies, calls back with true and saves. A lookup the tables
  // cannot answer (an unknown item, level or pack) is logged and handled as a shortage.
  using PurchaseCallback = std::function<void(bool)>;
  // Bats and uniforms are bought, equipped and owned; their row's price type 1 means gems.
  void PurchaseBat(int id, const PurchaseCallback& callback) const;
  void PurchaseUniform(int id, const PurchaseCallback& callback) const;
  // Supply item 1 inning ticket, 2 heat wrap, other functional drink; choice 1, 2, 3 buys 1, 3
  // or 10 for gems, any other choice nothing for nothing.
  void PurchaseBoosts(int id, int choice, const PurchaseCallback& callback) const;
  // The next level of coach upgrade id 1..9 (EUpgradeCategory + 1); currency HARD is gems.
  void PurchaseUpgrade(int id, ECurrencyType currency, const PurchaseCallback& callback) const;
  // The user's roster gains one level of upgrade id 1..9; other ids change nothing.
  void UpdateUpgrade(int id) const;
  // Pays for a free agent (currency 0 gems, else money); the caller adds the player.
  void PurchaseFreePlayer(int id, int currency, const PurchaseCallback& callback) const;
  // Uses a free pick of pack 1..4 or pays for one, then opens the draft roulette.
  void PurchaseDraft(int id, const PurchaseCallback& callback) const;

  // Grants a reward to the current career (type 0 item, 1 draft picks, 2 gems, 3 money, other a
  // bat); does not save. An item, pack or bat id outside the career's lists grants nothing.
  void GetReward(const RewardData& reward) const;
  // Grants the reward of reaching the level from the level table; does not save.
  void GetLevelUpReward(int level) const;
  // Trades every inactive player for one free pick, by the star sum; saves.
  void TradePlayer() const;

  // Draws and searches. Every search takes players not on the user's team; when no player has
  // the asked rating the nearest rating that has one is used (the lower first).
  // A position or slot of the batters: not one of the four pitcher positions, or slots 0..11.
  static bool IsBatter(EPlayerPosition position);
  static bool IsBatter(ERosterPositionType slot);
  // The best and the worst rating ten pack weights (entry 0 = 10 stars) can give.
  static int GetDraftMaxStar(std::span<const float> weights);
  static int GetDraftMinStar(std::span<const float> weights);
  // A random pitcher or batter of the rating, not excluded; none (logged) when nobody is left.
  const PlayerData* GetRandomPlayerWithGivenStarRating(int rating,
                                                       std::span<const int> exclusions = {}) const;
  // The draft roulette's players for pack 1..4: a drawn rating, the worst, the best. Each asks
  // the career's draft style, which may move on with every call.
  const PlayerData* GetPlayerFromDraftPick(int packId, std::span<const int> exclusions) const;
  const PlayerData* GetLowestRatingPlayerFromDraftPick(int packId,
                                                       std::span<const int> exclusions) const;
  const PlayerData* GetHighestRatingPlayerFromDraftPick(int packId,
                                                        std::span<const int> exclusions) const;
  // Free-agent searches; 0 when nobody is left. Ratings are capped at 10.
  int FindRandomFreeAgentHitterAtGivenPositionAndStarLevel(bool outfield, int rating,
                                                           int excludedId) const;
  int FindRandomFreeAgentPitcherAtGivenStarLevel(int rating, bool starter, int excludedId) const;
  int FindRandomFreeAgentPositionAtGivenStarLevel(int rating, EPlayerPosition position) const;
  // The first weakest player of the user's roster: his position, his rating through `rating`.
  EPlayerPosition GetMinStarPosition(int& rating) const;
  // The rating of the user's player in the slot; 0 for an empty slot or no roster.
  int GetStarPosition(ERosterPositionType slot) const;
  // A new free-agent offer of eight or nine players.
  std::vector<int> GetFreePlayer() const;
  // The current offer, renewed when due (and then saved), without players on the user's team.
  std::vector<int> GetFreeAgentIds() const;
  // A quick-game opponent at the quick-game difficulty, named after a level-1 season team.
  RosterData GetQucikGameRoster() const;

  // A new season of that level and type for the current career; none (logged) when the tables
  // lack the level.
  std::shared_ptr<MySeasonData> GetMySeasonData(int level, SeasonType type) const;
  // A new cup of that level: four opponents of four different season teams.
  std::shared_ptr<MyCupData> GetMyCupData(int level) const;

  // The tables and rules the game runs on, read by code without a StorageManager at hand; they
  // are also the current DataTables. A StorageManager that dies stops being current.
  static StorageManager* Current();
  static void SetCurrent(StorageManager* storage);

 private:
  void ClearTables();

  bool loaded_ = false;
  std::string loadError_;
};

}  // namespace baseball
