/*
 * Shows the chain canvas's win or fail panel, looking the canvas up afresh on each call. Without a
 * canvas or panel, showing does nothing and Won answers false.
 */
#include "hub/ballpump/ChainResult.h"

#include "hub/MainCanvasScript.h"
#include "platform/core/GameObject.h"

namespace hub {
namespace {

// The member pointer picks the panel, so both share the null checks.
sv::GameObject* Panel(sv::Ref<sv::GameObject> MainCanvasScript::*panel) {
  MainCanvasScript* canvas = MainCanvasScript::instance.get();
  return canvas ? (canvas->*panel).get() : nullptr;
}

}  // namespace

bool ChainResult::Won() {
  sv::GameObject* won = Panel(&MainCanvasScript::LevelComplete);
  return won && won->activeSelf();
}

void ChainResult::ShowWon() {
  if (sv::GameObject* won = Panel(&MainCanvasScript::LevelComplete)) won->SetActive(true);
}

void ChainResult::ShowFailed() {
  if (Won()) return;
  if (sv::GameObject* lost = Panel(&MainCanvasScript::LevelFailed)) lost->SetActive(true);
}

}  // namespace hub
