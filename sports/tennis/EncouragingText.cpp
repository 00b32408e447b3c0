/*
 * Shows a random praise that fits the serve's power. ShowText asks Pick for the state, fills the
 * label and starts Show, which hides it again after `duration`.
 */
#include "sports/tennis/EncouragingText.h"

#include "platform/core/GameObject.h"
#include "platform/math/Random.h"
#include "platform/ui/Text.h"

namespace tennis {

int EncouragingText::Pick(float power) const {
  int picked = -1;
  for (int i = 0; i < static_cast<int>(states.size()); ++i) {
    // The comparison is strict and the last match wins: with minimums 0, 0.5 and 0.8, a power of
    // 0.8 picks index 1.
    if (states[i].min < power) picked = i;
  }
  return picked;
}

void EncouragingText::ShowText(float power) {
  const int picked = Pick(power);
  if (picked < 0 || !label || states[picked].texts.empty()) return;
  const TextState& state = states[picked];
  label->SetColor(state.color);
  label->SetText(state.texts[sv::Random::Range(0, static_cast<int>(state.texts.size()))]);
  StartCoroutine(Show());
}

sv::Routine EncouragingText::Show() {
  label->gameObject()->SetActive(true);
  co_await sv::WaitForSeconds(duration);
  // The label can be gone by the time the wait ends.
  if (label) label->gameObject()->SetActive(false);
}

}  // namespace tennis
