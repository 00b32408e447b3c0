/*
 * Small helpers that skip absent labels, objects and audio, plus the one-answer rule the choice
 * dialogs share.
 */
#include "baseball/screen/DialogParts.h"

#include "baseball/foundation/root/AudioManager.h"

namespace baseball {

void SetLabel(const sv::Ref<sv::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void SetShown(const sv::Ref<sv::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void PlayClick() {
  if (AudioManager::instance) AudioManager::instance->PlaySound(SoundIds::ButtonClick);
}

// True for the first caller only; nothing here clears the flag again.
bool ChoiceDialog::TakeAnswer() {
  if (answered_) return false;
  answered_ = true;
  return true;
}

// The answer is taken before the action runs, so a further press cannot run a second one.
void ChoiceDialog::Answer(const std::function<void()>& action, bool sound) {
  if (!TakeAnswer()) return;
  if (sound) PlayClick();
  if (action) action();
  Close();
}

}  // namespace baseball
