/*
 * Keeps its progress in Prefs, so it carries over from one match to the next. Won draws a bracket
 * when the match number is 0, then counts the win; Lost resets that number.
 */
#include "sports/tennis/Tournament.h"

#include <algorithm>

#include "platform/math/Random.h"
#include "platform/math/Saturating.h"
#include "platform/prefs/Prefs.h"

namespace tennis {
namespace {

using sv::Prefs;

void Add(const char* key, int amount) {
  Prefs::SetInt(key, sv::Saturating::Add(Prefs::GetInt(key), amount));
}

}  // namespace

bool Tournament::Won() {
  const int tournament = Prefs::GetInt(kTournament);
  // Drawn before the counters move, so the bracket starts from the outfit of the match just won.
  if (Prefs::GetInt(kMatchNumber) == 0) NewBracket();
  Add(kMatch, 1);
  Add(kMatchNumber, 1);
  if (Prefs::GetInt(kMatchNumber) < kMatchesPerTournament) return false;
  Prefs::SetInt(kMatchNumber, 0);
  Prefs::SetInt(kTournament, sv::Saturating::Add(tournament, 1));
  return true;
}

void Tournament::Lost() {
  const int taken = Prefs::GetInt(kMatchNumber);
  Prefs::SetInt(kMatchNumber, 0);
  // With Match at 12 after two wins in this tournament, a loss brings it back to 10.
  Prefs::SetInt(kMatch, std::max(0, Prefs::GetInt(kMatch) - taken));
}

void Tournament::NewBracket() {
  const int m = Prefs::GetInt(kMatch);
  const int second = 2 + sv::Random::Range(0, 2);
  Prefs::SetInt(kPlayerOpponent, second);
  Prefs::SetInt(kTop, 4 + sv::Random::Range(0, 2));
  Prefs::SetInt(kBottom, 6 + sv::Random::Range(0, 2));
  Prefs::SetInt(kWinner, sv::Random::Range(0, 2));
  Prefs::SetInt(OpponentKey(1), m);
  const int other = sv::Random::Range(0, kRandomOutfits);
  Prefs::SetInt(OpponentKey(2), second == 2 ? m + 1 : other);
  Prefs::SetInt(OpponentKey(3), second == 3 ? m + 1 : other);
  for (int place = 4; place <= 7; ++place) {
    Prefs::SetInt(OpponentKey(place), sv::Random::Range(0, kRandomOutfits));
  }
  // Must come last: Finalist reads the keys stored above, and this replaces the random outfit the
  // loop gave that place.
  Prefs::SetInt(OpponentKey(Finalist()), m + 2);
}

int Tournament::Finalist() {
  return Prefs::GetInt(Prefs::GetInt(kWinner) == 0 ? kTop : kBottom);
}

}  // namespace tennis
