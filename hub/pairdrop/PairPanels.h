#pragma once

namespace sv {
class GameObject;
}

namespace hub {

// The chain canvas's two result panels as the pairing games end an attempt with them.
class PairPanels {
 public:
  static bool WinShowing();
  static bool FailShowing();
  // Activating a panel that already shows changes nothing; without a canvas nothing shows.
  static void ShowWin();
  static void ShowFail();
};

}  // namespace hub
