#pragma once
#include "baseball/foundation/common/ETask.h"

namespace baseball {

// One task condition: its kind, two filter values and the target count or main parameter.
struct TaskStats {
  ETask task = ETask::Start;
  int num1 = 0;
  int num2 = 0;
  int statsNum = 0;
};

}  // namespace baseball
