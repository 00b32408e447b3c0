/*
 * Ties a dialog's life to its controller's dismiss transition: Close starts the transition and its
 * completion event leads to the cleanup, while without a controller Close runs the cleanup
 * directly.
 */
#include "baseball/foundation/ui/UIDialog.h"

#include "baseball/foundation/root/BackKeyManager.h"
#include "baseball/foundation/ui/ObjectTree.h"
#include "platform/core/GameObject.h"

namespace baseball {

void UIDialog::Awake() {
  // Comes before the controller checks so that a dialog without a controller is on the stack too.
  BackKeyManager::AddToStack(gameObject());
  if (!controller) controller = GetComponent<ControlStateController>();
  if (!controller) return;
  sv::Ref<UIDialog> self(this);
  controller->OnDismissComplete.Subscribe(this, [self](ControlStateController&) {
    if (self) self->OnDismissFinished();
  });
}

void UIDialog::OnDestroy() {
  if (controller) controller->OnDismissComplete.Unsubscribe(this);
}

void UIDialog::Show() {
  if (controller) {
    controller->BringIn();
  } else {
    ObjectTree::SetActive(*gameObject(), true);
  }
}

void UIDialog::Close() {
  if (controller) {
    controller->Dismiss();
  } else {
    OnDismissFinished();
  }
}

void UIDialog::OnDismissFinished() {
  // A dialog finishes once, however often its dismiss completes or Close is called.
  if (finished_) return;
  // Set before OnClose runs, so a callback that calls Close on a dialog without a controller
  // returns at the check above instead of recursing.
  finished_ = true;
  if (BackKeyManager* backKey = BackKeyManager::Instance()) backKey->RemoveFromStack(gameObject());
  if (OnClose) OnClose();
  if (controller) controller->OnDismissComplete.Unsubscribe(this);
  sv::Object::Destroy(gameObject());
}

}  // namespace baseball
