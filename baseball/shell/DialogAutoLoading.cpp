/*
 * Adds up frame time until it passes one second; done_ lets either the action or the cancel action
 * run, not both.
 */
#include "baseball/shell/DialogAutoLoading.h"

#include "baseball/shell/TutorialsManager.h"
#include "platform/time/Time.h"

namespace baseball {

void DialogAutoLoading::Setup(std::function<void()> action, std::function<void()> cancel) {
  ShowAction = std::move(action);
  CancelAction = std::move(cancel);
  if (TutorialsManager::instance) TutorialsManager::instance->SetHandFalse();
  ftime = 0;
}

void DialogAutoLoading::Update() {
  if (done_) return;
  ftime += sv::Time::deltaTime();
  if (ftime <= 1.0f) return;
  // Set before the action runs, so that Close, even when called from within it, does not cancel.
  done_ = true;
  if (ShowAction) ShowAction();
  Close();
}

void DialogAutoLoading::Close() {
  if (!done_) {
    done_ = true;
    if (CancelAction) CancelAction();
  }
  UIDialog::Close();
}

}  // namespace baseball
