/*
 * Writes five fixed points to the log as one line of text, each coordinate divided by 3.6 and
 * rounded to two decimals.
 */
#include "devscenes/TestLayerMask.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/log/Debug.h"

namespace devscenes {
namespace {

std::string Scaled(float value) {
  char text[32];
  // Multiplying by 100 before rounding keeps two decimals: 100 becomes 27.777..., then 2778, and
  // prints as 27.78f.
  std::snprintf(text, sizeof text, "%.2ff", std::round(value / 3.6f * 100) / 100);
  return text;
}

}  // namespace

void TestLayerMask::Start() {
  list = {{0, 0, 0}, {0, 0, 0}, {100, 0, 20}, {70, 0, 100}, {-10, 0, 70}};
  std::string line = "{";
  for (size_t i = 0; i < list.size(); ++i) {
    line += std::string(i ? ", {" : "{") + Scaled(list[i].x) + ", " + Scaled(list[i].y) + ", " +
            Scaled(list[i].z) + "}";
  }
  sv::Debug::Log(line + "}");
}

}  // namespace devscenes
