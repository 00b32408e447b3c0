#pragma once
#include "baseball/foundation/common/EMatchType.h"
#include "baseball/foundation/save/OrderedDict.h"
#include "baseball/foundation/common/RecordMembers.h"

namespace baseball {

// Pitcher rest, kept for each match type: per pitcher id (as text) the type's start counter when
// he last started. A starter is rested again after four further starts of the same type.
class PitchingRotationData {
 public:
  OrderedDict<int> quickGame;
  OrderedDict<int> leagueGame;
  OrderedDict<int> cupGame;
  int leagueNum = 1;
  int quickNum = 1;
  int cupNum = 1;

  static constexpr int RestStarts = 5;
  // Stored by a heat wrap: far enough back that the pitcher is rested at once.
  static constexpr int IceMark = -999;

  // Books a start of the pitcher; any match type other than the three changes nothing.
  void Set(int playerId, EMatchType type);
  bool IsActive(int playerId, EMatchType type) const;
  void UseIce(int playerId, EMatchType type);

  static const MemberList<PitchingRotationData>& Members();

 private:
  template <class Dict, class Counter>
  struct Book {
    Dict* starts;
    Counter* counter;
  };
  // The map and counter of a match type; both null for any other value.
  template <class Self>
  static auto BookOf(Self& self, EMatchType type);
};

}  // namespace baseball
