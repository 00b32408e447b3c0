#pragma once
#include <string_view>
#include <vector>

#include "basketball/suite/modes/CSMatchGroup.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace suite {

class GlobalData;

// The eight-player knockout championship in progress. It lives on the suite's global object,
// so it outlasts the loads between the bracket screen and the court; the draw is made when it
// starts. Its stage only moves forward, one step a DoGroup.
class CSMatchCore : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "CSMatchCore";
  static constexpr int kEntrants = 8;
  static constexpr int kSetsToWin = 2;
  static sv::Ref<CSMatchCore> share;

  using Groups = std::vector<CSMatchGroup>;

  // A new championship on the suite's global object, in place of any still running; its draw
  // is made when it starts.
  static void Add(GlobalData& data);
  // Ends the championship (nothing is refunded); none running is fine.
  static void Remove();

  void Awake() override;
  void Start() override;

  void DoGroup();
  void DoQuarterfinalGroup();
  void DoSemifinalGroup();
  void DoFinalGroup();
  void GameEnd();
  // Decides every pairing of the current stage but the user's (quarter- and semi-finals only).
  void DoAI();
  // Decides one pairing by sets won at even chances, until one side has two.
  static void DoAI(CSMatchGroup& group);

  // The user's pairing in the stage now reached; none in any other status or when out.
  CSMatchGroup* MyselfGroup();
  CSMatchGroup* GetMyselfGroup(Groups& groups) const;
  static bool IsPlayerInGroup(const Entrant& player, const Groups& groups);
  // Into the first pairing with a first player and no second, else a new pairing as its first.
  static void AddPlayerToGroup(const Entrant& player, Groups& groups);

  // The other player of the user's pairing now; none when the user has none.
  Entrant Competitor();
  const Entrant& Player() const { return _player; }
  CSStatus Status() const { return _status; }
  bool MatchSuccess() const { return _matchSuccess; }
  bool Promoted() const { return _isPromoted; }
  bool ChallengeSuccess() const { return _isChallengeSuccess; }
  const Groups& QuarterfinalGroups() const { return _quarterfinalGroups; }
  const Groups& SemifinalGroups() const { return _semifinalGroups; }
  const Groups& FinalGroups() const { return _finalGroups; }
  const std::vector<Entrant>& Players() const { return _players; }
  // The end's prize or refund is paid once per championship, however often its bracket shows.
  bool TakeReward();

 private:
  Groups* CurrentGroups();
  // The winners of `from`, in order, into `to`; promoted when the user is among them.
  void Promote(const Groups& from, Groups& to, CSStatus status);

  std::vector<Entrant> _players;
  Groups _quarterfinalGroups, _semifinalGroups, _finalGroups;
  CSStatus _status = CSStatus::NONE;
  bool _matchSuccess = false;
  bool _isPromoted = false;
  bool _isChallengeSuccess = false;
  bool _rewardTaken = false;
  Entrant _player;
};

}  // namespace suite
