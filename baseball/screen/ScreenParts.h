#pragma once
#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UISprite.h"

namespace baseball::parts {

// The match screen's building blocks in the 2D toolkit's units (the root is 480 high).
sv::UISprite* Box(const std::string& name, sv::Transform* parent, sv::Vector2 at, int width,
                  int height, const sv::Color& color, int depth);
// A label that shrinks its text to fit its box.
sv::UILabel* Text(const std::string& name, sv::Transform* parent, sv::Vector2 at, int width,
                  int fontSize, const std::string& text, int depth,
                  const sv::Color& color = sv::Color::white());
// A tappable box with its caption (the label child "Label"); `onClick` runs on a click.
// A dialog's object: its panel at `depth`, fading in as it comes and out `stay` seconds after
// it is in, run by its state controller.
sv::GameObject* FadingPanel(const std::string& name, sv::Transform* parent, int depth, float stay);
sv::GameObject* Button(const std::string& name, sv::Transform* parent, sv::Vector2 at, int width,
                       int height, const std::string& caption, int depth,
                       std::function<void()> onClick = {});

}  // namespace baseball::parts
