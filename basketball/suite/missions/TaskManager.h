#pragma once
#include <optional>
#include <string_view>

#include "basketball/suite/missions/TaskProfile.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace suite {

// The mission the next court plays, kept on the suite's persistent object so that it outlives
// the move from the menu to the court; none for a game without a mission.
class TaskManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TaskManager";
  static sv::Ref<TaskManager> share;

  std::optional<TaskProfile> _currentTask;

  void Awake() override { share = this; }

  // The current mission, or none when there is no manager or no mission.
  static const TaskProfile* Current();
  static void SetCurrent(std::optional<TaskProfile> task);
};

}  // namespace suite
