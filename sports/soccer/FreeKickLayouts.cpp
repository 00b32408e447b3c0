#include "sports/soccer/FreeKickLayouts.h"

namespace soccer {

// Bottles keep away from the keeper in the middle; later levels stand more of them, higher and
// nearer the posts.
const std::vector<std::vector<sv::Vector2>>& FreeKickLayouts::Levels() {
  static const std::vector<std::vector<sv::Vector2>> levels{
      {{-2.2f, 0}},
      {{-2.4f, 0}, {2.4f, 0}},
      {{-2.6f, 0}, {2.6f, 0}, {-1.7f, 1.3f}},
      {{-2.8f, 1.4f}, {2.8f, 1.4f}},
      {{-3.0f, 0}, {2.9f, 1.4f}, {-1.6f, 1.4f}},
      {{-3.0f, 0}, {3.0f, 0}, {-2.2f, 1.4f}, {2.2f, 1.4f}},
      {{-3.1f, 0}, {-2.1f, 0}, {2.1f, 0}, {3.1f, 0}, {-2.6f, 1.45f}, {2.6f, 1.45f}},
  };
  return levels;
}

}  // namespace soccer
