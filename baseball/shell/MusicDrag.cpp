/*
 * Turns the last touch position into a slider value and applies it at once to the knob, the bar,
 * the settings and, for music, the playing volume. Press, drag and click share UpdateItem; only
 * the release writes the save.
 */
#include "baseball/shell/MusicDrag.h"

#include <algorithm>

#include "baseball/foundation/root/AudioManager.h"
#include "baseball/foundation/save/SettingData.h"
#include "baseball/shell/ShellServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/UICamera.h"

namespace baseball {

float MusicDrag::SliderX(float touchX, int width) {
  // Scales the touch to a 480-wide screen, then shifts it. At width 960, touches at 364, 480 and
  // 860 give 0, 58 and 248.
  const float x = touchX * 480.0f / static_cast<float>(std::max(width, 1)) - 240.0f + 58.0f;
  return std::clamp(x, 0.0f, kMaxVolume);
}

void MusicDrag::UpdateItem() {
  const float x = SliderX(sv::UICamera::lastTouchPosition().x, sv::Screen::width());
  const int whole = static_cast<int>(x);
  if (obj) {
    sv::Transform* knob = obj->transform();
    knob->SetLocalPosition({x, knob->localPosition().y, pos.z});
  }
  if (yellow) yellow->SetDimensions(whole, 10);
  SettingData* settings = ShellServices::Settings();
  if (isMusic) {
    if (AudioManager::instance) AudioManager::instance->SetVolume(x);
    if (settings) settings->musicOn = whole;
  } else if (settings) {
    settings->soundOn = whole;
  }
}

void MusicDrag::OnPress(bool pressed) {
  if (pressed) {
    UpdateItem();
  } else {
    ShellServices::Save();
  }
}

}  // namespace baseball
