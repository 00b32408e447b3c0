/*
 * Proposes and carries out pitching changes and pinch hits for the two teams of a game. The two
 * GetID methods only suggest a player id, 0 when nobody is available; the two Manual methods ask
 * them and then alter the TeamData. The used lists in TeamData tie the two halves together: a
 * pitching change records the pitcher who leaves, a pinch hit the sub who comes in, and later
 * suggestions skip those ids.
 */
#include <algorithm>
#include <vector>

#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/common/ERosterPositionType.h"
#include "baseball/match/rules/BaseballSim.h"

namespace baseball {
namespace {

using Slot = ERosterPositionType;

// The relief roles tried for a pitching change, by inning.
std::vector<Slot> ReliefOrder(int inning) {
  if (inning <= 5) return {Slot::LongRelief, Slot::RP1, Slot::RP2};
  if (inning <= 7) return {Slot::RP1, Slot::RP2, Slot::LongRelief};
  if (inning == 8) return {Slot::SetupMan, Slot::RP1, Slot::RP2, Slot::LongRelief};
  return {Slot::Closer, Slot::SetupMan, Slot::RP1, Slot::RP2, Slot::LongRelief};
}

// An absent list holds nobody. Empty entries are 0, so id 0 counts as listed while the list still
// has room.
bool Listed(const std::optional<std::vector<int>>& list, int id) {
  return list && std::find(list->begin(), list->end(), id) != list->end();
}

// Writes the id into the first empty (0) entry of the list, created with `size` entries when
// absent; a full list keeps nothing.
void Record(std::optional<std::vector<int>>& list, size_t size, int id) {
  if (!list) list = std::vector<int>(size, 0);
  const auto free = std::find(list->begin(), list->end(), 0);
  if (free != list->end()) *free = id;
}

}  // namespace

// The current pitcher counts as used although he isn't in the list yet, so a change can't suggest
// him again.
bool BaseballSim::HasPitcherBeenUsedByTeam(int pitcherID, const TeamData& teamData) const {
  return pitcherID == teamData.Pitcher || Listed(teamData.UsedPitchers, pitcherID);
}

bool BaseballSim::HasSubBeenUsedYet(int strSubID, const TeamData& teamData) const {
  return Listed(teamData.UsedSubs, strSubID);
}

int BaseballSim::GetIDForChangePitcher(bool first) const {
  const TeamData& team = PitchingTeam();
  if (!team.RosterData) return 0;
  int best = 0;
  int second = 0;
  for (Slot role : ReliefOrder(Board().Inning)) {
    const int id = team.RosterData->GetRosterPositionType(role);
    if (id == 0 || HasPitcherBeenUsedByTeam(id, team)) continue;
    (best == 0 ? best : second) = id;
  }
  return first ? best : second;
}

void BaseballSim::ManualPutInNewPitcher(bool bFirst) {
  const int id = GetIDForChangePitcher(bFirst);
  if (id == 0) return;
  TeamData& team = PitchingTeam();
  // The outgoing pitcher must be recorded before team.Pitcher is overwritten, or he could be
  // suggested again later.
  Record(team.UsedPitchers, 5, team.Pitcher);
  team.Pitcher = id;
  team.pitchesNum = 0;
  team.CurrentPitcherVitality = App().GetVitality(id);
}

// Ranks the unused subs by speed plus power plus hitting in one pass. With scores 150, 180 and
// 160, Sub2 pushes Sub1 down to second, then Sub3 takes second from Sub1. A sub missing from the
// table scores 0 and is never suggested.
int BaseballSim::GetIDForChangeBatter(bool first) const {
  const TeamData& team = HittingTeam();
  if (!team.RosterData) return 0;
  const RosterData& roster = *team.RosterData;
  const auto score = [this](int id) {
    const PlayerData* player = Tables().BatterDataList.getByID(id);
    return player ? player->SpeedRating + player->PowerRating + player->HittingRating : 0;
  };
  int best = 0, bestScore = 0, second = 0, secondScore = 0;
  const auto promote = [&](int id, int points) {
    second = best;
    secondScore = bestScore;
    best = id;
    bestScore = points;
  };
  if (!HasSubBeenUsedYet(roster.Sub1, team) && score(roster.Sub1) >= 1) {
    promote(roster.Sub1, score(roster.Sub1));
  }
  if (!HasSubBeenUsedYet(roster.Sub2, team)) {
    const int points = score(roster.Sub2);
    if (points > bestScore) {
      promote(roster.Sub2, points);
    } else if (points >= 1) {
      second = roster.Sub2;
      secondScore = points;
    }
  }
  if (!HasSubBeenUsedYet(roster.Sub3, team)) {
    const int points = score(roster.Sub3);
    if (points > bestScore) {
      promote(roster.Sub3, points);
    } else if (points > secondScore) {
      second = roster.Sub3;
    }
  }
  return first ? best : second;
}

void BaseballSim::ManualPutInPinchHitter(bool bFirst) {
  TeamData& team = HittingTeam();
  if (!team.UsedSubs) team.UsedSubs = std::vector<int>(3, 0);
  const int id = GetIDForChangeBatter(bFirst);
  if (id == 0 || !team.BattingOrder) return;
  std::vector<int>& order = *team.BattingOrder;
  // The sub takes over the slot that is due to bat, and is recorded as used only once that slot
  // has proved valid.
  if (team.NextBatterSlot < 0 || team.NextBatterSlot >= static_cast<int>(order.size())) return;
  order[team.NextBatterSlot] = id;
  Record(team.UsedSubs, 3, id);
}

}  // namespace baseball
