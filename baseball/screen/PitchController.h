#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui2d/UISprite.h"

namespace baseball {

// The timing ring: a ring that closes in on the target circle at the chosen pitch's pace, and
// a good or a bad dismissal when the user taps it. It meets the circle at the middle of the
// good window of the tap.
class PitchController : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "PitchController";
  // The ring's object, which scales, and its drawn pieces, which take the dismissal's colour.
  sv::Ref<sv::GameObject> ring;
  std::vector<sv::Ref<sv::UISprite>> ringParts;
  // The ring's scale when it opens; 1 is the target circle's size.
  float openScale = 2.6f;

  // Opens the ring for a pitch whose ring lasts `seconds` to its full timing value of 1.
  void BringIn(float seconds);
  void GoodDismiss();
  void BadDismiss();
  // The ring's size for a timing value.
  float ScaleAt(float timing) const;

  void Update() override;

 private:
  void Paint(const sv::Color& color);

  float seconds_ = 1;
  float elapsed_ = 0;
  bool running_ = false;
};

}  // namespace baseball
