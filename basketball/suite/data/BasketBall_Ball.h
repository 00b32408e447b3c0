#pragma once
#include <map>
#include <string_view>

#include "basketball/suite/data/BallProfile.h"
#include "platform/core/Component.h"

namespace suite {

// One ball of the catalogue as the scene lists it: when it wakes it files its profile under its
// place among its siblings (from 1), a free ball owned from the start, and then goes; the
// profiles stay in `all` for the run. The catalogue objects must be consecutive siblings.
class BasketBall_Ball : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "BasketBall_Ball";
  static std::map<int, BallProfile> all;

  BallProfile profile;

  void Awake() override;
  // Absent for an id the catalogue does not hold.
  static const BallProfile* GetProfile(int id);
};

}  // namespace suite
