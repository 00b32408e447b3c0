/*
 * Counts updates and divides them by the real time elapsed: 61 frames in 1.02 seconds show as
 * 59.80FPS.
 */
#include "hub/scene/ShowFPS.h"

#include <cstdio>

#include "platform/time/Time.h"
#include "platform/ui2d/UILabel.h"

namespace hub {

void ShowFPS::Start() {
  lastInterval = sv::Time::realtimeSinceStartup();
  frames = 0;
}

void ShowFPS::Update() {
  ++frames;
  const float now = sv::Time::realtimeSinceStartup();
  // With no label the count and its start time both run on, so they still match when one is set.
  if (now <= lastInterval + updateInterval || !label) return;
  char text[32];
  std::snprintf(text, sizeof text, "%.2fFPS", frames / (now - lastInterval));
  label->SetText(text);
  lastInterval = now;
  frames = 0;
}

}  // namespace hub
