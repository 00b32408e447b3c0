#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace sv {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace sv

namespace hub {

// The screen pieces the pairing games share beneath the chain's canvas: the game's own canvas,
// boxes hung from the top edge, counters with an icon, and screen-wide blockers.
class PairCanvas {
 public:
  // The game's canvas, drawn under the chain's panels.
  static sv::Transform& Make();
  // A box whose top centre sits `position` below (negative y) the top centre of the screen.
  static sv::RectTransform& TopBox(const std::string& name, sv::Transform& parent, sv::Vector2 size,
                                   sv::Vector2 position);
  // A star and a number beside it; returns the number's label.
  static sv::Text& Counter(const std::string& name, sv::Transform& parent, sv::Vector2 position,
                           const sv::Color& icon);
  // A line of advice near the bottom of the screen, above the banner.
  static sv::GameObject& Hint(sv::Transform& parent, const std::string& text);
  // A hidden screen-wide sheet that, once shown, keeps the pointer from the game beneath.
  static sv::GameObject& Blocker(const std::string& name, sv::Transform& parent);
};

}  // namespace hub
