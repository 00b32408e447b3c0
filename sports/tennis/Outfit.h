#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Color.h"

namespace tennis {

// One look of a tennis figure, found by its resource name: "Player_" + n for the user's
// figures, "Outfit_" + n for the opponents. A hat or hair index outside the figure's lists shows
// none.
struct Outfit {
  int hatType = -1;
  bool glasses = false;
  bool female = false;  // skirt shown; the hat sits a little further forward
  int hairType = 0;
  sv::Color skin, shirt, pants, shoes, hatMat, racket, hair;

  static constexpr const char* kPlayerPrefix = "Player_";
  static constexpr const char* kOpponentPrefix = "Outfit_";

  // The outfit stored under `path`; none for an unknown name. Every opponent number has a look:
  // numbers past the authored ones (the match counter grows without end) go round them again.
  static std::optional<Outfit> Load(std::string_view path);
  static std::string PlayerPath(int n) { return kPlayerPrefix + std::to_string(n); }
  static std::string OpponentPath(int n) { return kOpponentPrefix + std::to_string(n); }
  static int playerCount();
};

}  // namespace tennis
