/*
 * On each frame with a touch, copies the first one into a new touch under a fixed finger number,
 * stores it in the input helper's shared slot and shows it as text. A frame without touches
 * returns early, so this code leaves both the slot and the label at their last values.
 */
#include "devscenes/TouchEcho.h"

#include <cstdio>
#include <string>

#include "platform/core/SceneManager.h"
#include "platform/ui/Text.h"
#include "sports/bowling/InputHelper.h"
#include "sports/bowling/TouchCreator.h"

namespace devscenes {
namespace {

const char* PhaseName(sv::TouchPhase phase) {
  switch (phase) {
    case sv::TouchPhase::Began: return "Began";
    case sv::TouchPhase::Moved: return "Moved";
    case sv::TouchPhase::Stationary: return "Stationary";
    case sv::TouchPhase::Ended: return "Ended";
    case sv::TouchPhase::Canceled: return "Canceled";
  }
  // Reached only by a value outside the five cases; the empty string still gives %s a valid
  // argument.
  return "";
}

std::string Describe(const sv::Touch& touch) {
  char text[160];
  // snprintf stops at 159 characters plus the terminator, so very long numbers shorten the text
  // instead of overrunning the buffer.
  std::snprintf(text, sizeof text, "finger %d  %s\nat %.0f, %.0f  moved %.0f, %.0f", touch.fingerId,
                PhaseName(touch.phase), touch.position.x, touch.position.y,
                touch.deltaPosition.x, touch.deltaPosition.y);
  return text;
}

}  // namespace

void TouchEcho::Update() {
  using bowling::InputHelper;
  if (InputHelper::touchCount() == 0) return;
  const sv::Touch real = InputHelper::touches().front();
  bowling::TouchCreator creator;
  // Fields are named by strings, so the compiler cannot catch a misspelt one.
  creator.Set("m_FingerId", kFinger);
  creator.Set("m_Position", real.position);
  creator.Set("m_PositionDelta", real.deltaPosition);
  creator.Set("m_Phase", real.phase);
  creator.Set("m_TapCount", real.tapCount);
  creator.Set("m_TimeDelta", real.deltaTime);
  InputHelper::touch = creator.Create();
  if (label) label->SetText(Describe(*InputHelper::touch));
}

void TouchEcho::Again() {
  sv::SceneManager::LoadScene(sv::SceneManager::GetActiveScene().name());
}

const sv::MethodTable& TouchEcho::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<TouchEcho>().Add("Again", &TouchEcho::Again);
  return table;
}

}  // namespace devscenes
