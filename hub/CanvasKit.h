#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace sv {
class Button;
class Canvas;
class Component;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace sv

namespace hub {

// The few canvas pieces the hub's screens are made of, sized in the units of a phone-shaped
// reference screen (540 x 960) so they read the same on every window.
class CanvasKit {
 public:
  static constexpr float kReferenceWidth = 540;
  static constexpr float kReferenceHeight = 960;

  // Makes `root` an overlay canvas that scales with the screen, the reference screen always whole
  // in the window.
  static sv::Canvas& MakeCanvas(sv::GameObject& root, int sortingOrder);
  // An element of `size` whose centre sits `position` away from its parent's centre.
  static sv::RectTransform& Box(const std::string& name, sv::Transform& parent, sv::Vector2 size,
                                sv::Vector2 position = {});
  // Ties a canvas element laid out from the reference screen's centre to the point `anchor`
  // (0 to 1 on each side) of the screen instead, where it keeps its place on the reference
  // screen: in a wider window a control on the edge stays on the window's edge, off the play.
  static void Pin(sv::RectTransform& box, sv::Vector2 anchor);
  // An element covering its parent.
  static sv::RectTransform& Cover(const std::string& name, sv::Transform& parent);
  static sv::Image& Fill(sv::RectTransform& box, const sv::Color& color, bool catchesPointer);
  static sv::Text& Label(sv::RectTransform& box, const std::string& text, int fontSize,
                         const sv::Color& color);
  // A coloured button with a centred caption that calls `method` of `target` when clicked.
  static sv::Button& MakeButton(const std::string& name, sv::Transform& parent,
                                const std::string& caption, const sv::Color& color,
                                sv::Vector2 size, sv::Vector2 position, sv::Component& target,
                                const std::string& method);
};

}  // namespace hub
