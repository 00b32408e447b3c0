/*
 * Turns screen size, spot, swipe and stored level into the numbers of a kick. The functions keep
 * no state: the screen factors scale a swipe, the spot's depth sets the forward speed, and both
 * feed the velocity.
 */
#include "sports/soccer/KickRules.h"

#include <array>
#include <cmath>

#include "platform/math/Mathf.h"

namespace soccer {

using sv::Mathf;

KickRules::Factors KickRules::ScreenFactors(float width, float height) {
  // A taller screen needs a longer swipe: 960 pixels high gives a least distance of 100, 1920
  // gives 200.
  return {16.32f / height, 5.76f / height, 15.04f / width, height * 100 / 960};
}

float KickRules::SpeedAt(float depth, float minZ, float maxZ, float speedMin, float speedMax) {
  return Mathf::Lerp(speedMin, speedMax, (std::fabs(depth) - minZ) / (maxZ - minZ));
}

float KickRules::YawToGoal(float x, float z) {
  // A spot at (1, -1) gives an angle of 135 degrees from +x, so a yaw of -45.
  const sv::Vector3 d = sv::Vector3{-x, 0, -z}.normalized();
  return 90 - std::atan2(d.z, d.x) * Mathf::Rad2Deg;
}

bool KickRules::Kicks(sv::Vector2 swipe, float minDistance) {
  return swipe.y > 0 && swipe.magnitude() >= minDistance;
}

std::optional<sv::Vector3> KickRules::KickVelocity(const sv::Vector3& aim, float swipeUp,
                                                   float factorUp, float speed) {
  const sv::Vector3 flat = sv::Vector3{aim.x, 0, aim.z}.normalized();
  // This also keeps the division below from meeting zero.
  if (flat.z <= 0) return std::nullopt;
  const float side = Mathf::Clamp(flat.x / flat.z, -kMaxSideRatio, kMaxSideRatio);
  return sv::Vector3{speed * side, swipeUp * factorUp, speed};
}

int KickRules::KicksFor(int level, int sceneValue) {
  if (level < 1) return 7;
  constexpr std::array<int, 3> kKicks{8, 10, 5};
  return level <= 3 ? kKicks[level - 1] : sceneValue;
}

int KickRules::BottlesFor(int level, int sceneValue) {
  constexpr std::array<int, kTabledBottleLevels> kBottles{1, 2, 3, 2, 3, 4, 6};
  return level >= 0 && level < kTabledBottleLevels ? kBottles[level] : sceneValue;
}

int KickRules::LayoutIndex(int stored, int layouts) {
  if (layouts <= 0) return 0;
  // The remainder keeps the sign of `stored`: -1 with 5 layouts gives -1, then 4.
  const int wrapped = stored % layouts;
  return wrapped < 0 ? wrapped + layouts : wrapped;
}

int KickRules::NextLevel(int stored, int layouts) { return stored < layouts - 1 ? stored + 1 : 0; }

}  // namespace soccer
