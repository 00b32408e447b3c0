/*
 * Switches panels by activating the new one before hiding the old.
 */
#include "basketball/suite/PanelManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace suite {

void PanelManager::Start() {
  if (initiallyOpen) OpenPanel(initiallyOpen.get());
}

void PanelManager::OpenPanel(sv::GameObject* panel) {
  // Reopening the current panel must stop here, or CloseCurrent() would hide it.
  if (!panel || panel == open_.get()) return;
  panel->SetActive(true);
  if (sv::Transform* parent = panel->transform()->parent()) {
    // The last sibling is drawn on top.
    panel->transform()->SetSiblingIndex(parent->childCount() - 1);
  }
  CloseCurrent();
  open_ = panel;
}

void PanelManager::CloseCurrent() {
  if (open_) open_->SetActive(false);
  open_ = nullptr;
}

}  // namespace suite
