#pragma once
#include <array>

#include "platform/core/Ref.h"

namespace sv {
class Text;
}

namespace suite {

class SingleModelController;

// The eight figures of a finished or paused game, by text index: score, best of the mode,
// shots, goals, clean goals, accuracy with "%", score again, longest run of goals.
struct SingleStats {
  static constexpr int kTexts = 8;
  // Goals x 100 / shots truncated; 0 without shots.
  static int Accuracy(int goals, int shots);
  static void Fill(const std::array<sv::Ref<sv::Text>, kTexts>& texts, const SingleModelController& c);
};

}  // namespace suite
