/*
 * Sets the content's height offset once at start from the stored unlock level, leaving its other
 * coordinates alone.
 */
#include "sports/archery/ScrollPosition.h"

#include <string>

#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "sports/archery/ArcheryProgress.h"

namespace archery {

void ScrollPosition::Start() {
  // Whole-number division: a stored 9 gives page 0, and 27 gives page 2, so y is 1500.
  const int page = sv::Prefs::GetInt(ArcheryProgress::kUnlockLevelKey) / 10;
  const float y = page * kPageHeight;
  sv::Vector3 at = transform()->localPosition();
  at.y = y;
  transform()->SetLocalPosition(at);
  sv::Debug::Log(std::to_string(page) + " " + std::to_string(static_cast<int>(y)));
}

}  // namespace archery
