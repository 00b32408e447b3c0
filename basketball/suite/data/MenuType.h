#pragma once

namespace suite {

// The menu panel that the suite's menu scene opens first; stored as int.
enum class MenuType { Main = 0, Missions = 1, CSMath = 2, ClassicSelect = 3, SinglePalyer = 4 };

}  // namespace suite
