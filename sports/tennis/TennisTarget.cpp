/*
 * Counts every hit and, if a broken template is set, creates it unrotated at the target's
 * position.
 */
#include "sports/tennis/TennisTarget.h"

#include "platform/core/Transform.h"

namespace tennis {

void TennisTarget::Hit() {
  ++hits;
  if (brokenTarget.valid()) {
    sv::Templates::Instantiate(brokenTarget.name, transform()->position(),
                               sv::Quaternion::identity());
  }
}

}  // namespace tennis
