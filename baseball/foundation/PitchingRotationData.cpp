/*
 * Tracks which pitchers must rest, with a separate book for each match type. A book pairs a
 * counter, moved on by each Set, with the counter value noted for each player, and a player is
 * active again once the counter has reached his mark plus RestStarts.
 */
#include "baseball/foundation/PitchingRotationData.h"

#include <string>

#include "baseball/foundation/RecordCodec.h"

namespace baseball {

PitchingRotationData::Book PitchingRotationData::BookOf(EMatchType type) {
  switch (type) {
    case EMatchType::QuickGame: return {&quickGame, &quickNum};
    case EMatchType::LeagueGame: return {&leagueGame, &leagueNum};
    case EMatchType::CupGame: return {&cupGame, &cupNum};
  }
  // An unknown match type gives an empty book, which the callers must test before using its
  // pointers.
  return {nullptr, nullptr};
}

void PitchingRotationData::Set(int playerId, EMatchType type) {
  const Book book = BookOf(type);
  if (!book.starts) return;
  const std::string key = std::to_string(playerId);
  const int* last = book.starts->Find(key);
  // A start made while still resting leaves the old mark, so the rest is not prolonged; the
  // counter moves on all the same.
  if (!last || *book.counter >= *last + RestStarts) book.starts->Set(key, *book.counter);
  ++*book.counter;
}

bool PitchingRotationData::IsActive(int playerId, EMatchType type) const {
  const Book book = BookOf(type);
  if (!book.starts) return false;
  const int* last = book.starts->Find(std::to_string(playerId));
  return !last || *book.counter >= *last + RestStarts;
}

void PitchingRotationData::UseIce(int playerId, EMatchType type) {
  const Book book = BookOf(type);
  if (!book.starts) return;
  // Changes only an existing mark: a player without one already counts as active. The counter
  // stays put.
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
