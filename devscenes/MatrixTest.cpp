/*
 * Logs a fixed text once, from its start call.
 */
#include "devscenes/MatrixTest.h"

#include "platform/log/Debug.h"

namespace devscenes {

void MatrixTest::Start() { sv::Debug::Log("45"); }

}  // namespace devscenes
