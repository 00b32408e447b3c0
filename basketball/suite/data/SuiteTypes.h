#pragma once
#include <string>

namespace suite {

// The wallet's two currencies; values are stored and compared as integers.
enum class MoneyType { None = -1, Coin = 0, Cash = 1 };
// What kind of play the next court runs.
enum class ControllerMode { None = -1, NewGuide = 0, Classic = 1, Tourament = 2, Single = 3 };
// The six single-player modes, in the order of their best-score keys.
enum class SingleType { NONE = -1, CHALLENGE = 0, ARCADE = 1, TIME_ATTACK = 2, NOT_MISS = 3,
                        FREE_THROW = 4, THREE_POINT = 5 };
// What ends a game: a clock or a number of balls.
enum class GameModel { NONE = 0, TIME = 1, COUNT = 2 };

// The mode's enumeration name ("ARCADE"), as the analytics name it; "NONE" for anything else.
std::string SingleTypeName(SingleType type);

}  // namespace suite
