#pragma once
#include "platform/core/Component.h"

namespace sv {

class UIPanel;
class UIWidget;

// Base of what the 2D toolkit draws or groups: widgets and panels. Alphas multiply down the
// hierarchy, so fading a panel fades everything inside it.
class UIRect : public Component {
 public:
  static constexpr std::string_view kClassName = "UIRect";
  // Which of the two this rect is, without a cast.
  virtual UIWidget* asWidget() { return nullptr; }
  virtual UIPanel* asPanel() { return nullptr; }
  virtual float alpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
  // Own alpha times the final alpha of the rect this one sits in.
  float finalAlpha() const;
  // The rect this one sits in: for a widget a panel on its own object first, else the nearest
  // rect on a parent object (a widget there before a panel, as its chain holds that panel).
  virtual UIRect* parentRect() const;
  // Asks for the rect to be rebuilt before it is drawn next.
  virtual void MarkAsChanged() = 0;

 protected:
  UIRect* NearestRectAbove() const;
};

}  // namespace sv
