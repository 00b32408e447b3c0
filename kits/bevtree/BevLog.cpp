/*
 * Writes two fixed warnings to the debug log; neither stops the caller.
 */
#include "kits/bevtree/BevLog.h"

#include "platform/log/Debug.h"

namespace kits {

void LogChildNodesFull() { sv::Debug::LogWarning("The number of child nodes is up to 16"); }

void LogTooMuchChildren() { sv::Debug::LogWarning("too much children"); }

}  // namespace kits
