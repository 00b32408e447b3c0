#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"

namespace devscenes {

// A frame-rate overlay kept for the whole run: a small box in the top left (startRect, from the
// top-left corner) shows the frames per second, green at 30 and above, yellow at 10 and below,
// red between, and can be dragged about the screen. The first one made stays; later ones remove
// themselves.
class HUDFPS : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "HUDFPS";
  static inline sv::Ref<HUDFPS> instance;

  sv::Rect startRect{10, 10, 75, 50};
  bool updateColor = true;
  bool allowDrag = true;
  float frequency = 0.5f;
  int nbDecimal = 1;
  float accum = 0;
  int frames = 0;
  sv::Color color = sv::Color::white();
  std::string sFPS;

  void Awake() override;
  void Update() override;
  void LateUpdate() override;

  // The frames counted since the last reading give the shown rate; then counting starts over.
  void Measure();

 private:
  sv::Rect OnScreen() const;
  void Drag();

  float sinceMeasure = 0;
  bool dragging = false;
  sv::Vector3 dragFrom;
};

}  // namespace devscenes
