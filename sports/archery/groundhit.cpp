/*
 * Formats contact points with std::to_string, which writes six decimals: an x of 1.5 is logged as
 * 1.500000, one entry per point.
 */
#include "sports/archery/groundhit.h"

#include <string>

#include "platform/log/Debug.h"
#include "platform/physics/Collision.h"

namespace archery {

void groundhit::OnCollisionEnter(const sv::Collision& collision) {
  for (const auto& contact : collision.contacts) {
    const sv::Vector3& p = contact.point;
    sv::Debug::Log("(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")");
  }
}

}  // namespace archery
