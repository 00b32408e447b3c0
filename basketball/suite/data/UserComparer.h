#pragma once

#include "basketball/suite/data/GameSDKManager.h"

namespace suite {

// Orders friends by score, highest first.
struct UserComparer {
  int Compare(const FacebookUserInfo& x, const FacebookUserInfo& y) const { return y.score - x.score; }
  bool operator()(const FacebookUserInfo& x, const FacebookUserInfo& y) const { return Compare(x, y) < 0; }
};

}  // namespace suite
