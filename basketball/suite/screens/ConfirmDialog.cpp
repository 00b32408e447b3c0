/*
 * Two dialogs for a single use: Start fits each to its parent, and OnDisable destroys its object.
 * Hiding a dialog is therefore the way to close it, and a hidden one can't be shown again.
 */
#include "basketball/suite/screens/ConfirmDialog.h"

#include "basketball/suite/data/GameSoundController.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace suite {
namespace {

// Fills the screen it was parented to.
void FillParent(sv::GameObject& dialog) {
  sv::Transform& t = *dialog.transform();
  t.SetLocalPosition({0, 0, 0});
  t.SetLocalScale({1, 1, 1});
  // With anchors stretched to the parent, this makes the dialog 4 units larger than it on both
  // axes.
  if (auto* box = dialog.GetComponent<sv::RectTransform>()) box->SetSizeDelta({4, 4});
}

}  // namespace

void ConfirmDialog::Start() { FillParent(*gameObject()); }

void ConfirmDialog::OnDisable() { sv::Object::Destroy(gameObject()); }

void ConfirmDialog::SetContent(const std::string& text) {
  if (_content) _content->SetText(text);
}

// Confirming doesn't close the dialog: the listener gets the object and decides whether to hide
// it.
void ConfirmDialog::ConfirmCallback() {
  if (_confirmListener) _confirmListener(*gameObject());
}

void ConfirmDialog::CancelCallBack() {
  // Hiding runs OnDisable, which asks for the object's destruction, so the listener may use the
  // object during the call but shouldn't keep it.
  gameObject()->SetActive(false);
  if (_cancelListener) _cancelListener(*gameObject());
}

const sv::MethodTable& ConfirmDialog::Methods() const {
  using M = ConfirmDialog;
  static const sv::MethodTable table =
      sv::MethodTable::Of<M>().Add("ConfirmCallback", &M::ConfirmCallback).Add("CancelCallBack", &M::CancelCallBack);
  return table;
}

void TextDialogPanel::Start() { FillParent(*gameObject()); }

void TextDialogPanel::OnDisable() { sv::Object::Destroy(gameObject()); }

void TextDialogPanel::SetText(const std::string& text) {
  if (_tipsText) _tipsText->SetText(text);
}

void TextDialogPanel::CloseDialog() {
  if (GameSoundController* sound = GameSoundController::share.get()) sound->PlayButton();
  gameObject()->SetActive(false);
}

const sv::MethodTable& TextDialogPanel::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<TextDialogPanel>().Add("CloseDialog", &TextDialogPanel::CloseDialog);
  return table;
}

}  // namespace suite
