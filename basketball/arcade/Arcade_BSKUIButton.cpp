/*
 * Connects the pointer events of this object to the current shooter. Start sets three callbacks
 * that capture nothing and call static handlers, and each handler looks the shooter up at the
 * moment of the event. The shooter may therefore appear after the button or be gone again; without
 * one, the event is only logged.
 */
#include "basketball/arcade/Arcade_BSKUIButton.h"

#include "basketball/arcade/Arcade_BSKEventTriggerListener.h"
#include "basketball/arcade/Arcade_BSKShooter.h"
#include "platform/log/Debug.h"

namespace arcade {

void Arcade_BSKUIButton::Start() {
  Arcade_BSKEventTriggerListener& listener = Arcade_BSKEventTriggerListener::Get(*gameObject());
  listener.onDown = [](sv::GameObject&) { shootBtnDown(); };
  listener.onClick = [](sv::GameObject&) { shootBtnUp(); };
  listener.onExit = [](sv::GameObject&) { shootBtnCancel(); };
}

void Arcade_BSKUIButton::shootBtnDown() {
  sv::Debug::Log("shootBtnDown");
  if (Arcade_BSKShooter* shooter = Arcade_BSKShooter::shooter.get()) shooter->shootBtnClickStart();
}

void Arcade_BSKUIButton::shootBtnUp() {
  sv::Debug::Log("shootBtnUp");
  if (Arcade_BSKShooter* shooter = Arcade_BSKShooter::shooter.get()) shooter->shootBtnClickEnd();
}

void Arcade_BSKUIButton::shootBtnCancel() {
  sv::Debug::Log("shootBtnCancel");
  if (Arcade_BSKShooter* shooter = Arcade_BSKShooter::shooter.get()) shooter->shootBtnClickCancel();
}

}  // namespace arcade
