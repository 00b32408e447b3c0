#pragma once

namespace sv {
class GameObject;
}

namespace baseball {

class OnButtonClickListener;
class OnButtonPressListener;

// Binds the numbered button listeners of a screen's objects.
class GameHelper {
 public:
  // Gives the object's ButtonClickListener its listener and number; nothing for a missing
  // object or one without that component.
  static void InitButtonClickListener(sv::GameObject* go, int buttonId,
                                      OnButtonClickListener* listener);
  static void InitButtonPressListener(sv::GameObject* go, int buttonId,
                                      OnButtonPressListener* listener);
};

}  // namespace baseball
