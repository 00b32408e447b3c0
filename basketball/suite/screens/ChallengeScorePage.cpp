/*
 * Writes a score and switches on its marks. Nothing here switches a mark off, so one that is shown
 * stays until other code hides it.
 */
#include "basketball/suite/screens/ChallengeScorePage.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace suite {
namespace {

void Show(sv::GameObject* tag) {
  if (tag) tag->SetActive(true);
}

}  // namespace

void ChallengeScorePage::SetScore(int score) {
  if (_scoreText) _scoreText->SetText(std::to_string(score));
}

void ChallengeScorePage::Success() { Show(_successTag.get()); }
void ChallengeScorePage::Failed() { Show(_failedTag.get()); }
void ChallengeScorePage::NewTarget() { Show(_newTag.get()); }

}  // namespace suite
