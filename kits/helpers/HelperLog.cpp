/*
 * Passes the helpers' warning text on to the platform's log.
 */
#include "kits/helpers/HelperLog.h"

#include "platform/log/Debug.h"

namespace kits {

void LogHelperWarning(const std::string& text) { sv::Debug::LogWarning(text); }

}  // namespace kits
