/*
 * Holds the scene through the global time scale from Start until OnClick sets it back to 1 and
 * swaps the overlay and menu for the game play objects.
 */
#include "hub/TouchToStart.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"

namespace hub {

void TouchToStart::Start() { sv::Time::SetTimeScale(kHeldTimeScale); }

void TouchToStart::OnClick() {
  sv::Time::SetTimeScale(1);
  for (sv::Transform* child : transform()->children()) child->gameObject()->SetActive(false);
  gameObject()->SetActive(false);
  // Both references are optional; an unset one is skipped.
  if (Menu) Menu->SetActive(false);
  if (gamePlay) gamePlay->SetActive(true);
}

const sv::MethodTable& TouchToStart::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<TouchToStart>().Add("OnClick", &TouchToStart::OnClick);
  return table;
}

}  // namespace hub
