/*
 * Plays the opponent search when enabled: Update scrolls the faces while Timer waits, then Timer
 * swaps the list for a fixed head and raises `matchOver`, the flag ClassicMatchPanel waits for.
 */
#include "basketball/suite/screens/CircularRolling.h"

#include "basketball/suite/data/GameSoundController.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/ScrollRect.h"

namespace suite {

void CircularRolling::OnEnable() {
  matchOver = false;
  if (scrollView) scrollView->gameObject()->SetActive(true);
  if (defaultHead) defaultHead->SetActive(false);
  if (scrollView) scrollView->SetVerticalNormalizedPosition(1);
  StartRolling();
}

void CircularRolling::Update() {
  if (!isRolling || !scrollView) return;
  float at = scrollView->verticalNormalizedPosition();
  // Jumping from the bottom back to the top makes the roll endless; at 2.5 positions a second one
  // pass takes 0.4 seconds.
  if (at <= 0) at = 1;
  scrollView->SetVerticalNormalizedPosition(at - damp * sv::Time::deltaTime());
}

void CircularRolling::StartRolling() {
  isRolling = true;
  if (scrollView) scrollView->SetVerticalNormalizedPosition(1);
  StartCoroutine(Timer());
}

void CircularRolling::StopRolling() {
  isRolling = false;
  if (scrollView) scrollView->SetVerticalNormalizedPosition(1);
}

sv::Routine CircularRolling::Timer() {
  co_await sv::WaitForSeconds(kSearchSeconds * sv::Time::timeScale());
  StopRolling();
  if (scrollView) scrollView->gameObject()->SetActive(false);
  if (defaultHead) defaultHead->SetActive(true);
  if (GameSoundController* sound = GameSoundController::share.get()) sound->PlayFinding(0);
  // Set last, so whoever waits on it finds the head already shown.
  matchOver = true;
}

}  // namespace suite
