#pragma once
#include "platform/math/Color.h"

namespace sports {

// A one-shot puff of particles, registered as an object template by name, that removes itself
// a second after it is made: chips, dust and splinters where a throw or a shot lands.
struct BurstEffect {
  const char* name;
  sv::Color color;
  int count;
  float speed;

  static void Register(const BurstEffect& effect);
};

}  // namespace sports
