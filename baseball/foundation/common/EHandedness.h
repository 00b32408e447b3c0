/*
 * Numbers right, left and both-handed as 0, 1 and 2.
 */
#pragma once

namespace baseball {

enum class EHandedness : int { Right = 0, Left = 1, Both = 2 };

}  // namespace baseball
