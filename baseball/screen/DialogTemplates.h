#pragma once
#include "platform/core/GameObject.h"

namespace baseball {

class UIPlaying;

// The match's dialog templates: each makes its dialog's object under the parent, laid out for
// the 480-high root, with its labels and buttons wired to the dialog.
struct DialogTemplates {
  static sv::GameObject* PitcherInfo(sv::Transform* parent);
  static sv::GameObject* BatterInfo(sv::Transform* parent);
  static sv::GameObject* Change(sv::Transform* parent);
  static sv::GameObject* GoExtraBase(sv::Transform* parent);
  static sv::GameObject* BatterChoices(sv::Transform* parent);
  static sv::GameObject* Caption(sv::Transform* parent);
  static sv::GameObject* MidText(sv::Transform* parent);
  static sv::GameObject* EndOfInning(sv::Transform* parent);
  static sv::GameObject* EndOfGame(sv::Transform* parent);
  static sv::GameObject* Pause(sv::Transform* parent);
  // Gives the screen every dialog template above.
  static void Assign(UIPlaying& screen);
};

}  // namespace baseball
