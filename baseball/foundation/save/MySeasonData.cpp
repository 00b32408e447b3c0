/*
 * Runs a season of eighteen teams, from slot placement through the regular games to three play-off
 * rounds. Init sizes the arrays, PlaceTeams then fills districtNum (team to slot) and its inverse
 * hashNum (slot to team), and SetSchedule draws the user's opponents as slots. Wins add up in
 * victory; SetRegularRank turns them into regularRank, which the standings methods and
 * SetFinalFirstArry read, so it has to run after wins change. In the play-offs finalNum picks the
 * round, and team number 0 marks the user's place in a bracket.
 */
#include "baseball/foundation/save/MySeasonData.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/save/GameHost.h"
#include "baseball/foundation/save/RecordCodec.h"
#include "baseball/foundation/save/StoreManager.h"
#include "platform/log/Debug.h"
#include "platform/math/Random.h"

namespace baseball {
namespace {

constexpr int kTeams = MySeasonData::TeamCount;
constexpr int kLeagueSlots = kTeams / 2;
constexpr int kPerDistrict = MySeasonData::TeamsPerDistrict;
constexpr int kDistrictRivalMeetings = 3;

// Slot 14 shows the layout: district 14 / 3 = 4, second league because 14 >= 9, and region 4 % 3 =
// 1, shared with district 1.
int DistrictOf(int slot) { return slot / kPerDistrict; }
bool FirstLeague(int slot) { return slot < kLeagueSlots; }
int RegionOf(int slot) { return DistrictOf(slot) % 3; }
bool IsSlot(int slot) { return slot >= 0 && slot < kTeams; }

template <class T>
bool InRange(const std::vector<T>& list, int index) {
  // A negative index fails here, so callers may pass team - 1 for the user (-1) or an unknown team
  // without a check of their own.
  return index >= 0 && static_cast<size_t>(index) < list.size();
}

// The teams in order of regular-season wins, most first; equal wins keep team-number order.
std::vector<int> ByWins(const std::vector<int>& victory) {
  std::vector<int> order(victory.size());
  std::iota(order.begin(), order.end(), 0);
  // Wins of 5, 9, 5 give the order 1, 0, 2; a plain sort could swap the tied teams 0 and 2.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return victory[static_cast<size_t>(a)] > victory[static_cast<size_t>(b)];
  });
  return order;
}

}  // namespace

// Leaves rosterData, schedule, resetGameNum and resetTime as they are, so a new season still needs
// SetSchedule to replace the old games.
void MySeasonData::Init(SeasonType seasonType) {
  StoreManager* store = StoreManager::Current();
  if (store && store->myTeamData) store->myTeamData->seasonYears += 1;
  gameNum = 1;
  districtNum.assign(kTeams, 0);
  hashNum.assign(kTeams, 0);
  victory.assign(kTeams, 0);
  finalFirstOrder.assign(8, 0);
  finalSecondOrder.assign(4, 0);
  finalThirdOrder.assign(2, 0);
  regularRank.assign(DistrictCount, std::vector<int>(kPerDistrict, 0));
  // 0 stands for the regular season; above 0, GetRosterData looks up the play-off opponent
  // instead.
  finalNum = 0;
  finalVictory.assign(4, 0);
  finalLose.assign(4, 0);
  finalOrder.assign(4, 0);
  type = seasonType;
}

// Needs the arrays sized by Init and one entry for each of the 17 computer teams. With fewer,
// several slots stay open and the user gets one in the last open district.
int MySeasonData::PlaceTeams(std::span<const int> districts) {
  std::array<int, DistrictCount> placed{};
  const auto hasRoom = [&](int d) {
    return d >= 0 && d < DistrictCount && placed[static_cast<size_t>(d)] < kPerDistrict;
  };
  for (size_t k = 0; k < districts.size() && k + 1 < kTeams; ++k) {
    int district = districts[k];
    if (!hasRoom(district)) {
      // The search must end: at most 16 teams are placed before this one, and there are 18 slots.
      int moved = 0;
      while (!hasRoom(moved)) ++moved;
      sv::Debug::LogError("MySeasonData: season team " + std::to_string(k + 1) +
                          " cannot join district " + std::to_string(district) +
                          "; it plays in district " + std::to_string(moved));
      district = moved;
    }
    // The count before the increment is the place within the district: the third team in district
    // 4 gets 3 * 4 + 2 = 14.
    const int slot = kPerDistrict * district + placed[static_cast<size_t>(district)]++;
    districtNum[k + 1] = slot;
    hashNum[slot] = static_cast<int>(k) + 1;
  }
  // The one slot left over is the user's: the third of the district that received two teams.
  int user = 0;
  for (int d = 0; d < DistrictCount; ++d) {
    if (placed[static_cast<size_t>(d)] < kPerDistrict) {
      user = kPerDistrict * d + placed[static_cast<size_t>(d)];
    }
  }
  districtNum[0] = user;
  hashNum[user] = 0;
  return user;
}

void MySeasonData::SetSchedule(int id) {
  schedule.assign(
      IsShort() ? GlobeData::SeasonShortSchedule.size() : GlobeData::SeasonSchedule.size(), 0);
  if (!IsSlot(id)) {
    sv::Debug::LogError("MySeasonData.SetSchedule: no slot " + std::to_string(id));
    return;
  }
  // Pools by opponent kind: 0 the district rivals, 1 the rest of the league, 2 the mirror district.
  std::array<std::vector<int>, 3> pools;
  for (int i = 0; i < kTeams; ++i) {
    if (i == id) continue;
    // Slots of the other league outside the mirror district keep kind -1 and enter no pool.
    int kind = -1;
    int meetings = 1;
    if (SameLeagueSameRegion(id, i)) {
      kind = 0;
      meetings = kDistrictRivalMeetings;
    } else if (SameLeagueDifferentRegion(id, i)) {
      kind = 1;
    } else if (DifferentLeagueSameRegion(id, i)) {
      kind = 2;
    }
    // Each meeting adds a home entry i and an away entry i + 18. That makes 2 * 3 * 2 = 12 entries
    // for the rivals, 6 * 2 = 12 for the rest of the league and 3 * 2 = 6 for the mirror district.
    for (int m = 0; kind >= 0 && m < meetings; ++m) {
      pools[static_cast<size_t>(kind)].push_back(i);
      pools[static_cast<size_t>(kind)].push_back(i + kTeams);
    }
  }
  for (size_t p = 0; p < schedule.size(); ++p) {
    // The table fixes the kind of opponent for each game; only the team and the side are random.
    // Each drawn entry is erased, so a table may ask for a kind no more often than its pool has
    // entries.
    const int kind = IsShort() ? GlobeData::SeasonShortSchedule[p] : GlobeData::SeasonSchedule[p];
    std::vector<int>& pool = pools[static_cast<size_t>(kind)];
    const auto pick = pool.begin() + sv::Random::Range(0, static_cast<int>(pool.size()));
    schedule[p] = *pick;
    pool.erase(pick);
  }
}

int MySeasonData::ScheduleEntry(int g) const {
  return InRange(schedule, g - 1) ? schedule[static_cast<size_t>(g - 1)] : -1;
}

int MySeasonData::Wins(int team) const {
  return InRange(victory, team) ? victory[static_cast<size_t>(team)] : 0;
}

// Added entries are 0, or null for a roster, which Winner replaces with a default one. schedule
// and regularRank keep their length, so their readers test the index.
void MySeasonData::FitShape() {
  rosterData.resize(kTeams - 1);
  for (std::vector<int>* list : {&districtNum, &hashNum, &victory}) list->resize(kTeams);
  finalFirstOrder.resize(8);
  finalSecondOrder.resize(4);
  finalThirdOrder.resize(2);
  for (std::vector<int>* list : {&finalVictory, &finalLose, &finalOrder}) list->resize(4);
}

int MySeasonData::GetTeamNum(int g) const {
  const int entry = ScheduleEntry(g);
  if (entry < 0) return -1;
  // Entry 25 is an away game at slot 25 - 18 = 7, and hashNum[7] names the team there.
  const int slot = entry >= kTeams ? entry - kTeams : entry;
  return InRange(hashNum, slot) ? hashNum[static_cast<size_t>(slot)] : -1;
}

bool MySeasonData::IsHomeTeam() const {
  const int entry = ScheduleEntry(gameNum);
  // A game outside the schedule has entry -1 and counts as not at home.
  return entry >= 0 && entry < kTeams;
}

std::shared_ptr<RosterData> MySeasonData::GetRosterData() const {
  const int team = finalNum > 0 ? GetFinalTeamNum() : GetTeamNum(gameNum);
  return InRange(rosterData, team - 1) ? rosterData[static_cast<size_t>(team - 1)] : nullptr;
}

namespace {

// The calendar position (0-based) of game g: g for a long season, the short season's own date.
int DateIndex(bool isShort, int g) {
  // The short table holds dates from 1, so date 5 becomes index 4. A game outside it becomes -1,
  // which CalendarAt turns into 0.
  if (!isShort) return g - 1;
  const auto& dates = GlobeData::ShortDateNum;
  if (g < 1 || g > static_cast<int>(dates.size())) return -1;
  return dates[static_cast<size_t>(g - 1)] - 1;
}

int CalendarAt(const std::array<int, 39>& calendar, int index) {
  if (index < 0 || index >= static_cast<int>(calendar.size())) return 0;
  return calendar[static_cast<size_t>(index)];
}

}  // namespace

int MySeasonData::GetDateMonth(int g) const {
  return CalendarAt(GlobeData::SeasonMonth, DateIndex(IsShort(), g));
}

int MySeasonData::GetDateDay(int g) const {
  return CalendarAt(GlobeData::SeasonDay, DateIndex(IsShort(), g));
}

// Handing out the teams in order of wins leaves each district's list sorted without a sort of its
// own. A team without a district is left out.
void MySeasonData::SetRegularRank() {
  regularRank.assign(DistrictCount, {});
  for (int team : ByWins(victory)) {
    const int district = DistrictOfTeam(team);
    if (InRange(regularRank, district)) regularRank[static_cast<size_t>(district)].push_back(team);
  }
}

int MySeasonData::DistrictOfTeam(int team) const {
  return InRange(districtNum, team) ? DistrictOf(districtNum[static_cast<size_t>(team)]) : -1;
}

std::vector<int> MySeasonData::RankOfTeamsDistrict(int team) const {
  return GetRankByDistrict(DistrictOfTeam(team));
}

int MySeasonData::GetRank(int team) const {
  const std::vector<int> rank = RankOfTeamsDistrict(team);
  const auto place = std::find(rank.begin(), rank.end(), team) - rank.begin();
  return place < 2 ? static_cast<int>(place) + 1 : 3;
}

std::vector<int> MySeasonData::GetRankByDistrict(int district) const {
  if (!InRange(regularRank, district)) return {};
  return regularRank[static_cast<size_t>(district)];
}

int MySeasonData::GetGb(int team) const {
  const std::vector<int> rank = RankOfTeamsDistrict(team);
  if (rank.empty()) return 0;
  // The leader gets 0; a team with 37 wins behind a leader with 40 gets 3.
  return Wins(rank.front()) - Wins(team);
}

int MySeasonData::GetMaxNum(int x, int y, int p) const {
  int best = -1;
  for (int d = x; d <= y; ++d) {
    const std::vector<int> rank = GetRankByDistrict(d);
    if (!InRange(rank, p)) continue;
    const int team = rank[static_cast<size_t>(p)];
    // The -1 test lets the first team in even with 0 wins; the strict comparison keeps the earlier
    // district on a tie.
    if (best == -1 || Wins(team) > Wins(best)) best = team;
  }
  return best;
}

// Gives each league four places: the best leader, the best second-placed team, then the other two
// leaders in district order. With leaders 4, 9 and 12, where 9 has most wins, and 7 as the best
// second, the league reads 9, 7, 4, 12.
bool MySeasonData::SetFinalFirstArry() {
  finalNum = 1;
  finalFirstOrder.assign(8, 0);
  for (int league = 0; league < 2; ++league) {
    const int first = 3 * league;
    const int last = first + 2;
    const size_t base = 4 * static_cast<size_t>(league);
    const int best = GetMaxNum(first, last, 0);
    finalFirstOrder[base] = best;
    finalFirstOrder[base + 1] = GetMaxNum(first, last, 1);
    size_t position = base + 2;
    for (int d = first; d <= last && position < base + 4; ++d) {
      const std::vector<int> rank = GetRankByDistrict(d);
      if (!rank.empty() && rank.front() != best) finalFirstOrder[position++] = rank.front();
    }
  }
  // 0 is the user's number but also the fill value, so this search relies on complete rankings
  // having overwritten all eight places. A false result leaves finalNum at 1 and finalOrder[0]
  // unchanged.
  const auto user = std::find(finalFirstOrder.begin(), finalFirstOrder.end(), 0);
  if (user == finalFirstOrder.end()) return false;
  finalOrder[0] = static_cast<int>(user - finalFirstOrder.begin());
  return true;
}

int MySeasonData::Winner(int a, int b) const {
  // Static because the lambda returns a reference to it; it serves for a missing or null roster.
  static const RosterData kNoRoster;
  const auto roster = [this](int team) -> const RosterData& {
    return InRange(rosterData, team - 1) && rosterData[static_cast<size_t>(team - 1)]
               ? *rosterData[static_cast<size_t>(team - 1)]
               : kNoRoster;
  };
  const GameHost* host = GameHost::Current();
  if (!host) {
    sv::Debug::LogError("MySeasonData: no AppManager to simulate a game; team " +
                        std::to_string(a) + " wins");
    return a;
  }
  int scoreA = 0;
  int scoreB = 0;
  // A true result makes team a the winner; the scores are not kept.
  return host->AutoGame(roster(a), roster(b), scoreA, scoreB) ? a : b;
}

void MySeasonData::SeedNextRound(const std::vector<int>& from, std::vector<int>& to,
                                 int& userPair) const {
  // `to` is cleared before `from` is read, so the two must be different vectors.
  to.assign(from.size() / 2, 0);
  for (size_t k = 0; k < to.size(); ++k) {
    const int a = from[2 * k];
    const int b = from[2 * k + 1];
    // The user moves on here without a game, so a round may be seeded only after the user has won
    // the one before. From place 5 of the first round the user goes to place 2, then to place 1 of
    // the final.
    if (a == 0 || b == 0) {
      userPair = static_cast<int>(k);
      to[k] = 0;
    } else {
      to[k] = Winner(a, b);
    }
  }
}

void MySeasonData::SetFinalSecordArry() {
  finalNum = 2;
  SeedNextRound(finalFirstOrder, finalSecondOrder, finalOrder[1]);
}

void MySeasonData::SetFinalThirdArry() {
  finalNum = 3;
  SeedNextRound(finalSecondOrder, finalThirdOrder, finalOrder[2]);
}

int MySeasonData::GetFinalTeamNum() const {
  const std::vector<int>* round = nullptr;
  switch (finalNum) {
    case 1: round = &finalFirstOrder; break;
    case 2: round = &finalSecondOrder; break;
    case 3: round = &finalThirdOrder; break;
    default: return -1;
  }
  // Partners differ only in the lowest bit, so flipping it finds the opponent: place 5 gives 4,
  // place 2 gives 3.
  const int opponent = finalOrder[static_cast<size_t>(finalNum - 1)] ^ 1;
  return InRange(*round, opponent) ? (*round)[static_cast<size_t>(opponent)] : -1;
}

bool MySeasonData::IsHomeTeamInFinal() const {
  const int opponent = GetFinalTeamNum();
  if (!InRange(victory, opponent) || !InRange(finalVictory, finalNum)) return true;
  const size_t n = static_cast<size_t>(finalNum);
  // finalVictory and finalLose are indexed by finalNum itself, unlike finalOrder, which uses
  // finalNum - 1. An odd number of games played means that the second, fourth and so on comes
  // next.
  const bool secondGame = (finalVictory[n] + finalLose[n]) % 2 == 1;
  // With fewer wins than the opponent the user is at home in the even games; with equal or more
  // wins, in the odd ones, starting with the first.
  return Wins(0) < Wins(opponent) ? secondGame : !secondGame;
}

void MySeasonData::PlayOtherTeams(int opponent) {
  struct Keyed {
    int team;
    int key;
  };
  std::vector<Keyed> teams;
  for (int team = 1; team < kTeams; ++team) {
    // The random keys only shuffle the teams. An opponent in 1..17 leaves sixteen of them, so the
    // loop below plays eight pairs.
    if (team != opponent) teams.push_back({team, sv::Random::Range(0, 100)});
  }
  // Highest key first; equal keys keep team-number order.
  std::stable_sort(teams.begin(), teams.end(),
                   [](const Keyed& a, const Keyed& b) { return a.key > b.key; });
  for (size_t i = 0; i + 1 < teams.size(); i += 2) {
    victory[static_cast<size_t>(Winner(teams[i].team, teams[i + 1].team))] += 1;
  }
}

// Also true when x equals y, which is why SetSchedule skips the user's own slot first.
bool MySeasonData::SameLeagueSameRegion(int x, int y) { return DistrictOf(x) == DistrictOf(y); }

bool MySeasonData::SameLeagueDifferentRegion(int x, int y) {
  return FirstLeague(x) == FirstLeague(y) && DistrictOf(x) != DistrictOf(y);
}

bool MySeasonData::DifferentLeagueSameRegion(int x, int y) {
  // Slots 1 and 10 match: districts 0 and 3 lie in different leagues but both have region 0.
  return FirstLeague(x) != FirstLeague(y) && RegionOf(x) == RegionOf(y);
}

const MemberList<MySeasonData>& MySeasonData::Members() {
  using S = MySeasonData;
  // Both districtNum and hashNum are saved, so code that changes one must keep the other its
  // inverse.
  static const MemberList<S> members = {SAVE_FIELD(S, rosterData),
                                        SAVE_FIELD(S, gameNum),
                                        SAVE_FIELD(S, schedule),
                                        SAVE_FIELD(S, districtNum),
                                        SAVE_FIELD(S, hashNum),
                                        SAVE_FIELD(S, victory),
                                        SAVE_FIELD(S, finalNum),
                                        SAVE_FIELD(S, finalFirstOrder),
                                        SAVE_FIELD(S, finalSecondOrder),
                                        SAVE_FIELD(S, finalThirdOrder),
                                        SAVE_FIELD(S, regularRank),
                                        SAVE_FIELD(S, finalVictory),
                                        SAVE_FIELD(S, finalLose),
                                        SAVE_FIELD(S, finalOrder),
                                        SAVE_FIELD(S, resetGameNum),
                                        SAVE_FIELD(S, resetTime),
                                        SAVE_FIELD(S, type)};
  return members;
}

}  // namespace baseball
