/*
 * Small helpers for the match dialogs; the label, object and sound helpers do nothing when their
 * target is absent.
 */
#include "baseball/match/screen/DialogParts.h"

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

// The action runs before Close; an empty one just closes the dialog.
void ChoiceDialog::Answer(const std::function<void()>& action, bool sound) {
  if (sound) PlayClick();
  if (action) action();
  Close();
}

}  // namespace baseball
