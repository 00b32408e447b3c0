/*
 * Watches the preference store for a save problem and paints a timed strip with the reason.
 * Animate starts the clock at the first problem it sees and then only advances it, and Draw paints
 * while shown() finds it below kShownFor. Nothing resets the clock, so one object shows the notice
 * once, even if saving fails again later.
 */
#include "platform/ui/SaveNotice.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Screen.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/ScreenDraw.h"
#include "platform/time/Time.h"

namespace sv {

namespace {

// Above the ad overlay: a full-screen ad must not hide it.
constexpr int kNoticeKey = 1 << 25;

}  // namespace

void SaveNotice::Animate(float) {
  if (shownFor_) {
    *shownFor_ += Time::unscaledDeltaTime();
  } else if (!Prefs::Store().saveProblem().empty()) {
    shownFor_ = 0.0f;
  }
}

bool SaveNotice::shown() const { return shownFor_ && *shownFor_ < kShownFor; }

void SaveNotice::Draw() {
  if (!shown() || !ScreenDraw::recording()) return;
  const float width = float(Screen::width()), height = float(Screen::height());
  const float unit = std::min(width, height);
  const float margin = std::round(unit * 0.02f);
  ScreenDraw::TextStyle style;
  style.size = std::max(11.0f, std::round(unit * 0.028f));
  style.wrap = true;
  style.hAlign = ScreenDraw::HAlign::Center;
  style.vAlign = ScreenDraw::VAlign::Middle;
  const std::string text = kPrefix + Prefs::Store().saveProblem();
  // On a 1080 by 1920 screen the margin is 22, the strip 1036 wide and the text 992, which leaves
  // one margin of padding inside the strip.
  const float textWidth = width - 4 * margin;
  const float textHeight = ScreenDraw::MeasureText(text, style, textWidth).y;
  const Rect strip(margin, height - margin - textHeight - 2 * margin, width - 2 * margin,
                   textHeight + 2 * margin);
  // The sort key is shared drawing state, so it is put back for whatever draws next.
  const int key = ScreenDraw::sortKey();
  ScreenDraw::SetSortKey(kNoticeKey);
  ScreenDraw::RoundedRect(strip, margin, Color(0.45f, 0.08f, 0.06f, 0.92f));
  ScreenDraw::Text(Rect(strip.x + margin, strip.y + margin, textWidth, textHeight), text, style);
  ScreenDraw::SetSortKey(key);
}

}  // namespace sv
