/*
 * Passes each draw on to the static sv::Random functions, so an EngineRandom holds no state of its
 * own.
 */
#include "baseball/match/rules/RulesRandom.h"

#include "platform/math/Random.h"

namespace baseball {

float EngineRandom::value() { return sv::Random::value(); }

float EngineRandom::Range(float a, float b) { return sv::Random::Range(a, b); }

int EngineRandom::Range(int a, int b) { return sv::Random::Range(a, b); }

EngineRandom& EngineRandom::Shared() {
  static EngineRandom shared;
  return shared;
}

}  // namespace baseball
