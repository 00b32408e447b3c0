/*
 * Reads and writes the bowling records in the preference store, where a missing key counts as 0.
 * Records go through Raise, which keeps the maximum, and running sums through Add. The rating flag
 * alone is cached, in fiveValue.
 */
#include "sports/bowling/StatisticsPreference.h"

#include "platform/math/Saturating.h"
#include "platform/prefs/Prefs.h"

namespace bowling {
namespace {

int Get(const char* key) { return sv::Prefs::GetInt(key, 0); }

void Raise(const char* key, int value) {
  if (value > Get(key)) sv::Prefs::SetInt(key, value);
}

// Saturates instead of wrapping, so a huge total stays at the int limit and does not turn
// negative.
void Add(const char* key, int addition) {
  sv::Prefs::SetInt(key, sv::Saturating::Add(Get(key), addition));
}

}  // namespace

int StatisticsPreference::fiveValue = -1;

// The answer is settled on the first call and cached. With nothing stored and no games recorded it
// is true, and stays true until SaveFiveStar, even if games are recorded meanwhile. If the first
// call comes after addScore has recorded a game, the prompt counts as answered, so the order of
// the two matters.
bool StatisticsPreference::GetFiveStar() {
  if (fiveValue == -1) {
    fiveValue = Get(Five_Star_Tips);
    if (fiveValue == 0 && sv::Prefs::HasKey(PLAYED_TIMES)) {
      SaveFiveStar();
      return false;
    }
  }
  return fiveValue == 0;
}

void StatisticsPreference::SaveFiveStar() {
  fiveValue = 1;
  sv::Prefs::SetInt(Five_Star_Tips, 1);
}

int StatisticsPreference::getBestScore() { return Get(BEST_SCORE); }

int StatisticsPreference::getAverageScore() {
  const int played = Get(PLAYED_TIMES);
  // Integer division drops the fraction: 400 points over 3 games give 133. With no games the
  // result is 0, which avoids dividing by zero.
  return played <= 0 ? 0 : Get(TOTAL_SCORE) / played;
}

void StatisticsPreference::addScore(int score) {
  Raise(BEST_SCORE, score);
  Add(PLAYED_TIMES, 1);
  Add(TOTAL_SCORE, score);
}

int StatisticsPreference::getMostStrike() { return Get(MOST_STRIKE); }
void StatisticsPreference::setMostStrike(int strike) { Raise(MOST_STRIKE, strike); }
int StatisticsPreference::getMostSpare() { return Get(MOST_SPARE); }
void StatisticsPreference::setMostSpare(int spare) { Raise(MOST_SPARE, spare); }
int StatisticsPreference::getMostGutter() { return Get(MOST_GUTTER); }
void StatisticsPreference::setMostGutter(int gutter) { Raise(MOST_GUTTER, gutter); }
int StatisticsPreference::getConsecutiveStrike() { return Get(CONSECUTIVE_STRIKE); }
void StatisticsPreference::setConsecutiveStrike(int cs) { Raise(CONSECUTIVE_STRIKE, cs); }
int StatisticsPreference::getConsecutvieSpare() { return Get(CONSECUTIVE_SPARE); }
void StatisticsPreference::setConsecutiveSpare(int spare) { Raise(CONSECUTIVE_SPARE, spare); }
int StatisticsPreference::getGlobalScore() { return Get(GAME_GLOBAL_SCORE); }
void StatisticsPreference::addGlobalScore(int addition) { Add(GAME_GLOBAL_SCORE, addition); }

}  // namespace bowling
