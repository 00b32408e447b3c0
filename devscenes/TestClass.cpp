/*
 * Two interchangeable movers whose overloads only log which one ran, and a component that at start
 * passes its own object to the assigned mover, or logs a warning when none is set.
 */
#include "devscenes/TestClass.h"

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"

namespace devscenes {

void aClass::Move(sv::GameObject&) { sv::Debug::Log("Inside A Move(go) Class"); }
void aClass::Move(const std::string&) { sv::Debug::Log("Inside A Move(string) Class"); }
void bClass::Move(sv::GameObject&) { sv::Debug::Log("Inside B Move(go) Class"); }
void bClass::Move(const std::string&) { sv::Debug::Log("Inside B Move(String) Class"); }

void TestClass::Start() {
  if (IC) IC->Move(*gameObject());
  else sv::Debug::LogWarning("TestClass: no iClass set");
}

}  // namespace devscenes
