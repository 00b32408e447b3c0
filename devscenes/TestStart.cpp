/*
 * Starts a coroutine that logs, waits for the next frame and logs again, while Update logs on each
 * call.
 */
#include "devscenes/TestStart.h"

#include "platform/log/Debug.h"

namespace devscenes {

void TestStart::Start() { StartCoroutine(Begin()); }

sv::Routine TestStart::Begin() {
  sv::Debug::LogDebug("TestStart: start routine begins");
  co_await sv::NextFrame();
  sv::Debug::LogDebug("TestStart: start routine one frame on");
}

void TestStart::Update() { sv::Debug::LogDebug("TestStart: frame"); }

}  // namespace devscenes
