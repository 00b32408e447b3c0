#pragma once
#include <memory>
#include <span>
#include <vector>

#include "baseball/foundation/common/RecordMembers.h"
#include "baseball/foundation/save/RosterData.h"
#include "baseball/foundation/common/SeasonType.h"

namespace baseball {

// The running season: the seventeen computer teams, the user's schedule, the standings and the
// play-off rounds. Team 0 is the user; team k's roster is rosterData[k - 1].
//
// Each team holds one of 18 slots: district = slot / 3 (0..5), the first league is slots 0..8,
// region = district mod 3. Teams with equal wins keep the order of their team numbers, in the
// standings and in every ranking drawn from them.
class MySeasonData {
 public:
  static constexpr int TeamCount = 18;
  static constexpr int DistrictCount = 6;
  static constexpr int TeamsPerDistrict = 3;

  std::vector<std::shared_ptr<RosterData>> rosterData;
  int gameNum = 0;
  std::vector<int> schedule;  // opponent slot per regular game, + 18 when the user is away
  std::vector<int> districtNum;
  std::vector<int> hashNum;
  std::vector<int> victory;
  int finalNum = 0;
  std::vector<int> finalFirstOrder;
  std::vector<int> finalSecondOrder;
  std::vector<int> finalThirdOrder;
  std::vector<std::vector<int>> regularRank;
  std::vector<int> finalVictory;
  std::vector<int> finalLose;
  std::vector<int> finalOrder;
  int resetGameNum = 0;
  int resetTime = 0;
  SeasonType type = SeasonType::LONG;

  // An empty season of that type; the current career's seasonYears moves on by one.
  void Init(SeasonType seasonType);
  // Gives teams 1..17 the next free slot of their district (districts[k] for team k + 1) and
  // the user the slot left over. A layout that would put a fourth team into a district (or names
  // a district outside 0..5) is logged, and that team takes the first district with room, so
  // every slot holds exactly one team. Returns the user's slot.
  int PlaceTeams(std::span<const int> districts);
  // Draws the user's regular-season schedule for the user's slot.
  void SetSchedule(int id);
  bool IsShort() const { return type == SeasonType::SHORT; }
  // Gives every fixed-length array its length (17 rosters, 18 teams, 8 + 4 + 2 play-off places,
  // 4 per round), keeping what it holds, so a record read from an edited or damaged save is safe
  // to book on.
  void FitShape();
  int RegularGames() const { return static_cast<int>(schedule.size()); }

  // The opponent of regular game g (from 1); -1 outside the schedule.
  int GetTeamNum(int g) const;
  // The user plays regular game gameNum at home.
  bool IsHomeTeam() const;
  // The roster of the user's next opponent (regular season or play-offs); none when unknown.
  std::shared_ptr<RosterData> GetRosterData() const;
  // Calendar month and day of game g; 0 outside the calendar.
  int GetDateMonth(int g) const;
  int GetDateDay(int g) const;

  void SetRegularRank();
  // The team's place 1..3 in its district.
  int GetRank(int team) const;
  // The district's teams, best first; empty for a district outside 0..5.
  std::vector<int> GetRankByDistrict(int district) const;
  // Games behind the district leader.
  int GetGb(int team) const;
  // Among the teams at place p of districts x..y, the one with most wins (the first district
  // wins ties); -1 when the range is empty.
  int GetMaxNum(int x, int y, int p) const;

  // Seeds the first play-off round; true when the user qualified.
  bool SetFinalFirstArry();
  // Decides the other first-round pairs by one simulated game each and seeds round 2.
  void SetFinalSecordArry();
  // Decides the other second-round pair and seeds the final.
  void SetFinalThirdArry();
  // The user's opponent in the current play-off round; -1 outside the play-offs.
  int GetFinalTeamNum() const;
  bool IsHomeTeamInFinal() const;

  // The other sixteen computer teams (all but the user's opponent) play one simulated game each
  // in random pairs; each winner gains a win.
  void PlayOtherTeams(int opponent);

  // Slot relations: same district; same league, another district; same region, other league.
  static bool SameLeagueSameRegion(int x, int y);
  static bool SameLeagueDifferentRegion(int x, int y);
  static bool DifferentLeagueSameRegion(int x, int y);

  static const MemberList<MySeasonData>& Members();

 private:
  // The winner of one simulated game between two computer teams (a as roster 1).
  int Winner(int a, int b) const;
  // Pairs (0,1), (2,3) ... of `from` fill `to`: the user's pair sends the user and records its
  // index in `userPair`, every other pair its simulated winner.
  void SeedNextRound(const std::vector<int>& from, std::vector<int>& to, int& userPair) const;
  int ScheduleEntry(int g) const;
  int Wins(int team) const;
  int DistrictOfTeam(int team) const;  // -1 for a team without a slot
  std::vector<int> RankOfTeamsDistrict(int team) const;
};

}  // namespace baseball
