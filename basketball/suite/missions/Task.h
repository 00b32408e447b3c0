#pragma once
#include <map>
#include <string_view>

#include "basketball/suite/missions/TaskProfile.h"
#include "platform/core/Component.h"

namespace suite {

// A mission as a scene places it: when it wakes its profile takes its number from its place
// among its siblings and joins the run's list (a number already there is kept), and the
// object goes.
class Task : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Task";
  // By mission number, for the whole run.
  static std::map<int, TaskProfile> all;

  TaskProfile profile;

  void Awake() override;
};

}  // namespace suite
