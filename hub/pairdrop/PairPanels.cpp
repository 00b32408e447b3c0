/*
 * Looks the panels up through the canvas on each call and stores nothing, so a canvas that comes
 * or goes is noticed at once. A missing canvas or panel reads as not showing.
 */
#include "hub/pairdrop/PairPanels.h"

#include "hub/MainCanvasScript.h"
#include "platform/core/GameObject.h"

namespace hub {
namespace {

sv::GameObject* Win() {
  MainCanvasScript* canvas = MainCanvasScript::instance.get();
  return canvas ? canvas->LevelComplete.get() : nullptr;
}

sv::GameObject* Fail() {
  MainCanvasScript* canvas = MainCanvasScript::instance.get();
  return canvas ? canvas->LevelFailed.get() : nullptr;
}

// Asks for the hierarchy state, so an active panel under an inactive parent does not count as
// showing.
bool Showing(const sv::GameObject* panel) { return panel && panel->activeInHierarchy(); }

void Show(sv::GameObject* panel) {
  if (panel) panel->SetActive(true);
}

}  // namespace

bool PairPanels::WinShowing() { return Showing(Win()); }
bool PairPanels::FailShowing() { return Showing(Fail()); }
void PairPanels::ShowWin() { Show(Win()); }
void PairPanels::ShowFail() { Show(Fail()); }

}  // namespace hub
