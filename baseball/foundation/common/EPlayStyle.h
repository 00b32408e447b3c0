#pragma once

namespace baseball {

// How the last play left the batting order: a half inning begins, a new batter comes up, or the
// same at-bat goes on.
enum class EPlayStyle : int {
  InningOfStart = 0,
  ChangeBatter = 1,
  Nothing = 2,
};

}  // namespace baseball
