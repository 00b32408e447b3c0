/*
 * Makes a text label in one call: a named box is placed under the parent first, and the text goes
 * onto it.
 */
#include "basketball/suite/SuiteUi.h"

#include "hub/CanvasKit.h"

namespace suite {

sv::Text& SuiteUi::Label(const std::string& name, sv::Transform& parent, const std::string& text, sv::Vector2 size,
                         sv::Vector2 at, int fontSize, const sv::Color& color) {
  return hub::CanvasKit::Label(hub::CanvasKit::Box(name, parent, size, at), text, fontSize, color);
}

}  // namespace suite
