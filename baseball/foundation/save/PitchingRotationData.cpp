/*
 * Books starts and works out rest from two linked values per match type: a map of each pitcher's
 * last start and one shared start counter. BookOf picks the pair, and booking, the rest check and
 * UseIce all stop when it gives nulls.
 */
#include "baseball/foundation/save/PitchingRotationData.h"

#include <string>
#include <type_traits>

#include "baseball/foundation/save/RecordCodec.h"

namespace baseball {

// The double parentheses make decltype see an lvalue, so a const Self gives pointers to const and
// IsActive cannot change the books.
template <class Self>
auto PitchingRotationData::BookOf(Self& self, EMatchType type) {
  using Result = Book<std::remove_reference_t<decltype((self.quickGame))>,
                      std::remove_reference_t<decltype((self.quickNum))>>;
  switch (type) {
    case EMatchType::QuickGame: return Result{&self.quickGame, &self.quickNum};
    case EMatchType::LeagueGame: return Result{&self.leagueGame, &self.leagueNum};
    case EMatchType::CupGame: return Result{&self.cupGame, &self.cupNum};
  }
  return Result{nullptr, nullptr};
}

void PitchingRotationData::Set(int playerId, EMatchType type) {
  const auto book = BookOf(*this, type);
  if (!book.starts) return;
  // A start while still resting keeps the earlier start as the one he rests from.
  if (IsActive(playerId, type)) book.starts->Set(std::to_string(playerId), *book.counter);
  ++*book.counter;
}

bool PitchingRotationData::IsActive(int playerId, EMatchType type) const {
  const auto book = BookOf(*this, type);
  if (!book.starts) return false;
  const int* last = book.starts->Find(std::to_string(playerId));
  // A pitcher without an entry is rested. One who started at counter 1 is active again at 6, once
  // starts 2 to 5 are booked.
  return !last || *book.counter >= *last + RestStarts;
}

void PitchingRotationData::UseIce(int playerId, EMatchType type) {
  const auto book = BookOf(*this, type);
  if (!book.starts) return;
  // No entry is added for a pitcher without one, as IsActive already counts him rested.
  if (int* last = book.starts->Find(std::to_string(playerId))) *last = IceMark;
}

const MemberList<PitchingRotationData>& PitchingRotationData::Members() {
  static const MemberList<PitchingRotationData> members = {
      SAVE_FIELD(PitchingRotationData, quickGame), SAVE_FIELD(PitchingRotationData, leagueGame),
      SAVE_FIELD(PitchingRotationData, cupGame),   SAVE_FIELD(PitchingRotationData, leagueNum),
      SAVE_FIELD(PitchingRotationData, quickNum),  SAVE_FIELD(PitchingRotationData, cupNum)};
  return members;
}

}  // namespace baseball
