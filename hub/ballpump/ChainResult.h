#pragma once

namespace hub {

// How a casual game ends an attempt: by showing one of the chain canvas's two panels. The fail
// panel never goes over the win panel. Without a chain canvas in the scene nothing is shown.
class ChainResult {
 public:
  static bool Won();
  static void ShowWon();
  static void ShowFailed();
};

}  // namespace hub
