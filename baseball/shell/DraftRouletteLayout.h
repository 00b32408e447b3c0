#pragma once

namespace baseball {

class ShellManager;

// The draft roulette (a window onto the strip of cards, a marker on the card it stops at,
// three spins of different length) and the new-player card. Registering them also points the
// manager at the two dialogs.
class DraftRouletteLayout {
 public:
  static constexpr const char* kDraftSpin = "Shell/DialogDraftSpin";
  static constexpr const char* kPlayerCard = "Shell/DraftPlayerCard";
  static constexpr const char* kGetPlayer = "Shell/DialogGetPlayer";
  // The strip's cards are this far apart.
  static constexpr float kSpacing = 150;

  static void Register(ShellManager& shell);
};

}  // namespace baseball
