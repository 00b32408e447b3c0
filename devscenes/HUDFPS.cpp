/*
 * Averages frame rates and draws them in a box that can be dragged. Update adds up one rate per
 * frame and, once `frequency` seconds of game time have passed, lets Measure turn the sum into
 * text and colour. The drag runs in Update and the drawing in LateUpdate, so the box follows the
 * mouse within the same frame.
 */
#include "devscenes/HUDFPS.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/ScreenDraw.h"
#include "platform/time/Time.h"

namespace devscenes {

void HUDFPS::Awake() {
  if (instance && instance.get() != this) {
    sv::Object::Destroy(gameObject());
    return;
  }
  sv::Object::DontDestroyOnLoad(gameObject());
  instance = this;
}

// A frame of no time (a paused clock) says nothing about the rate: it is not counted.
void HUDFPS::Update() {
  const float frame = sv::Time::unscaledDeltaTime();
  if (frame > 0) {
    accum += 1 / frame;
    ++frames;
  }
  sinceMeasure += sv::Time::deltaTime();
  if (sinceMeasure >= frequency) {
    sinceMeasure = 0;
    Measure();
  }
  if (allowDrag) Drag();
}

void HUDFPS::Measure() {
  if (frames == 0) return;
  // The mean of the single-frame rates: frames of 0.01 s and 0.05 s add 100 and 20, which shows as
  // 60.0.
  const float fps = accum / frames;
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", std::clamp(nbDecimal, 0, 10), fps);
  sFPS = text;
  color = fps >= 30 ? sv::Color::green() : fps <= 10 ? sv::Color::yellow() : sv::Color::red();
  accum = 0;
  frames = 0;
}

sv::Rect HUDFPS::OnScreen() const {
  // Turns the distance from the top into one from the bottom: at screen height 600 the default box
  // gets 600 - 10 - 50 = 540.
  return {startRect.x, sv::Screen::height() - startRect.y - startRect.height, startRect.width,
          startRect.height};
}

void HUDFPS::Drag() {
  const sv::Vector3 mouse = sv::Input::mousePosition();
  if (sv::Input::GetMouseButtonDown(0)) dragging = OnScreen().Contains({mouse.x, mouse.y});
  if (!sv::Input::GetMouseButton(0)) dragging = false;
  if (!dragging) return;
  // On the press frame dragFrom is still that of an older drag, so moving by the difference would
  // make the box jump.
  if (!sv::Input::GetMouseButtonDown(0)) {
    startRect.x += mouse.x - dragFrom.x;
    startRect.y -= mouse.y - dragFrom.y;
  }
  dragFrom = mouse;
}

void HUDFPS::LateUpdate() {
  const sv::Rect box = OnScreen();
  sv::ScreenDraw::Fill(box, {0.1f, 0.1f, 0.12f, 0.75f});
  sv::ScreenDraw::TextStyle style;
  style.size = 15;
  style.bold = true;
  style.color = updateColor ? color : sv::Color::white();
  style.hAlign = sv::ScreenDraw::HAlign::Center;
  style.vAlign = sv::ScreenDraw::VAlign::Middle;
  sv::ScreenDraw::Text(box, sFPS + " FPS", style);
}

}  // namespace devscenes
