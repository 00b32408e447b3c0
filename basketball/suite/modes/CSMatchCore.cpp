/*
 * Runs a knockout bracket for the user and seven computer players. Start() draws the
 * quarterfinals, and each later DoGroup() moves the winners one stage on, until GameEnd() settles
 * whether the user won. Between two stages the pairings need their scores: DoAI() fills in those
 * without the user, and the user's own must be set through MyselfGroup(). Entrants are shared
 * records compared by pointer, so the same record has to travel from _players through every stage.
 */
#include "basketball/suite/modes/CSMatchCore.h"

#include <memory>
#include <string>

#include "basketball/suite/data/GlobalData.h"
#include "platform/math/Random.h"

namespace suite {
namespace {

constexpr int kComputerForce = 100;

Entrant Computer() {
  return std::make_shared<const PlayerInfo>(PlayerInfo{std::to_string(sv::Random::Range(2222, 9999)),
                                                       "Player" + std::to_string(sv::Random::Range(111, 999)),
                                                       kComputerForce});
}

Entrant User() {
  GlobalData* data = GlobalData::share.get();
  const PlayerInfo* user = data ? data->Player() : nullptr;
  // Copies the user's record, so the bracket keeps its own snapshot; without global data a
  // placeholder entrant plays instead.
  return std::make_shared<const PlayerInfo>(user ? *user : PlayerInfo{"1111", "???", kComputerForce});
}

}  // namespace

sv::Ref<CSMatchCore> CSMatchCore::share;

void CSMatchCore::Add(GlobalData& data) {
  // The old championship goes first, so that share never leaves a previous component running
  // beside the new one.
  Remove();
  share = data.gameObject()->AddComponent<CSMatchCore>();
}

void CSMatchCore::Remove() {
  if (CSMatchCore* core = share.get()) sv::Object::Destroy(core);
  share = nullptr;
}

void CSMatchCore::Awake() { share = this; }

void CSMatchCore::Start() {
  _matchSuccess = _isPromoted = _isChallengeSuccess = _rewardTaken = false;
  _status = CSStatus::NONE;
  _players.clear();
  _quarterfinalGroups.clear();
  _semifinalGroups.clear();
  _finalGroups.clear();
  _player = User();
  DoGroup();
}

void CSMatchCore::DoGroup() {
  switch (_status) {
    case CSStatus::NONE:
      DoQuarterfinalGroup();
      break;
    case CSStatus::QUARTERFINAL:
      DoSemifinalGroup();
      break;
    case CSStatus::SEMIFINAL:
      DoFinalGroup();
      break;
    case CSStatus::FINAL:
      GameEnd();
      break;
    case CSStatus::END:
      break;
  }
}

void CSMatchCore::DoQuarterfinalGroup() {
  _status = CSStatus::QUARTERFINAL;
  _players = {_player};
  while (static_cast<int>(_players.size()) < kEntrants) _players.push_back(Computer());
  int placed = 0;
  while (placed < kEntrants) {
    // Draws again whenever the entrant is already placed, so the order of first draws makes the
    // pairings: the first two meet, then the next two, giving four pairs.
    const Entrant& drawn = _players[sv::Random::Range(0, kEntrants)];
    if (IsPlayerInGroup(drawn, _quarterfinalGroups)) continue;
    AddPlayerToGroup(drawn, _quarterfinalGroups);
    ++placed;
  }
  _matchSuccess = true;
  _isPromoted = true;
}

void CSMatchCore::Promote(const Groups& from, Groups& to, CSStatus status) {
  _status = status;
  // Order decides who meets next: the winners of pairs 1 and 2 form the first new pair, those of 3
  // and 4 the second. Scores must be in by now, since Winner() returns player2 at 0-0.
  for (const CSMatchGroup& group : from) AddPlayerToGroup(group.Winner(), to);
  _isPromoted = IsPlayerInGroup(_player, to);
}

void CSMatchCore::DoSemifinalGroup() { Promote(_quarterfinalGroups, _semifinalGroups, CSStatus::SEMIFINAL); }

void CSMatchCore::DoFinalGroup() { Promote(_semifinalGroups, _finalGroups, CSStatus::FINAL); }

void CSMatchCore::GameEnd() {
  _isPromoted = false;
  const CSMatchGroup* final = GetMyselfGroup(_finalGroups);
  // A user knocked out earlier has no pairing here, and a final still level does not count as won.
  _isChallengeSuccess = final && final->Decided() && final->Winner() == _player;
  _status = CSStatus::END;
}

void CSMatchCore::DoAI() {
  // In these two stages CurrentGroups() is never null, which the loop below depends on.
  if (_status != CSStatus::QUARTERFINAL && _status != CSStatus::SEMIFINAL) return;
  for (CSMatchGroup& group : *CurrentGroups()) {
    if (!group.Holds(_player)) DoAI(group);
  }
}

void CSMatchCore::DoAI(CSMatchGroup& group) {
  // Stops at 2-0, 2-1, 1-2 or 0-2, so the result is never level; a pairing that already has a
  // winner is left as it is.
  while (group.score1 < kSetsToWin && group.score2 < kSetsToWin) {
    if (sv::Random::Range(1, 3) == 1) {
      ++group.score1;
    } else {
      ++group.score2;
    }
  }
}

CSMatchCore::Groups* CSMatchCore::CurrentGroups() {
  switch (_status) {
    case CSStatus::QUARTERFINAL:
      return &_quarterfinalGroups;
    case CSStatus::SEMIFINAL:
      return &_semifinalGroups;
    case CSStatus::FINAL:
      return &_finalGroups;
    default:
      return nullptr;
  }
}

CSMatchGroup* CSMatchCore::MyselfGroup() {
  Groups* groups = CurrentGroups();
  return groups ? GetMyselfGroup(*groups) : nullptr;
}

CSMatchGroup* CSMatchCore::GetMyselfGroup(Groups& groups) const {
  for (CSMatchGroup& group : groups) {
    if (group.Holds(_player)) return &group;
  }
  return nullptr;
}

bool CSMatchCore::IsPlayerInGroup(const Entrant& player, const Groups& groups) {
  for (const CSMatchGroup& group : groups) {
    if (group.Holds(player)) return true;
  }
  return false;
}

void CSMatchCore::AddPlayerToGroup(const Entrant& player, Groups& groups) {
  for (CSMatchGroup& group : groups) {
    if (group.player1 && !group.player2) {
      group.player2 = player;
      return;
    }
  }
  groups.push_back(CSMatchGroup{player, nullptr});
}

Entrant CSMatchCore::Competitor() {
  const CSMatchGroup* group = MyselfGroup();
  if (!group) return nullptr;
  return group->player1 == _player ? group->player2 : group->player1;
}

bool CSMatchCore::TakeReward() {
  // Only the first call after the end returns true; Start() clears the flag for a new
  // championship.
  if (_status != CSStatus::END || _rewardTaken) return false;
  _rewardTaken = true;
  return true;
}

}  // namespace suite
