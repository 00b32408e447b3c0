#pragma once
#include <memory>

#include "platform/time/Routine.h"
#include "platform/time/Time.h"

namespace arcade {

// A wait of `seconds` × the time scale of the moment, in scaled game time: about `seconds` of
// real time at any scale above 0. While the scale is 0 the wait does not begin; it starts,
// measured with the scale of that moment, once the time runs again.
inline sv::Wait ScaledWait(float seconds) {
  auto end = std::make_shared<double>(-1);
  auto arm = [end, seconds] {
    if (*end < 0 && sv::Time::timeScale() > 0) {
      *end = sv::Time::timeAsDouble() + seconds * sv::Time::timeScale();
    }
  };
  arm();
  return sv::WaitUntil([end, arm] {
    arm();
    return *end >= 0 && sv::Time::timeAsDouble() >= *end;
  });
}

}  // namespace arcade
