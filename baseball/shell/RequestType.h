#pragma once

namespace baseball {

// The questions of the shell's yes/no dialog.
enum class RequestType : int { Restart = 0, Skip = 1, Rate = 2, Inactive = 3, ResetSeason = 4 };

}  // namespace baseball
