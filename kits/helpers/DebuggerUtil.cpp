/*
 * Filters log calls by a shared threshold and sends the rest to the platform's log. Each public
 * method pairs its own level with a platform level and hands both to Write, which compares, adds
 * the context's name in brackets if there is one, and writes.
 */
#include "kits/helpers/DebuggerUtil.h"

#include <string>

#include "platform/core/Object.h"
#include "platform/log/Debug.h"

namespace kits {

// With this default only LogError (5) and LogFatal (6) write; LogException (4) is below the
// threshold and is dropped.
DebuggerUtil::DebugLevel DebuggerUtil::DEBUG_LEVEL = DebuggerUtil::DebugLevel::ERROR;

namespace {

using Level = DebuggerUtil::DebugLevel;

// The line goes out when the threshold lets this level through, named after its context.
void Write(Level level, sv::LogLevel as, std::string_view message, const sv::Object* context) {
  if (static_cast<int>(DebuggerUtil::DEBUG_LEVEL) > static_cast<int>(level)) return;
  if (!context) return sv::Debug::Write(as, message);
  sv::Debug::Write(as, std::string(message) + " (" + context->name() + ")");
}

}  // namespace

// Shares its platform level with LogInfo, so the two differ only at the threshold: at INFO (2)
// this one (1) is silent.
void DebuggerUtil::Log(std::string_view message, const sv::Object* context) {
  Write(Level::DEBUG, sv::LogLevel::Info, message, context);
}

void DebuggerUtil::LogInfo(std::string_view message, const sv::Object* context) {
  Write(Level::INFO, sv::LogLevel::Info, message, context);
}

void DebuggerUtil::LogWarning(std::string_view message, const sv::Object* context) {
  Write(Level::WARN, sv::LogLevel::Warning, message, context);
}

void DebuggerUtil::LogException(const std::exception& exception, const sv::Object* context) {
  Write(Level::EXCEPTION, sv::LogLevel::Error, exception.what(), context);
}

void DebuggerUtil::LogError(std::string_view message, const sv::Object* context) {
  Write(Level::ERROR, sv::LogLevel::Error, message, context);
}

void DebuggerUtil::LogFatal(std::string_view message, const sv::Object* context) {
  Write(Level::FATAL, sv::LogLevel::Error, message, context);
}

}  // namespace kits
