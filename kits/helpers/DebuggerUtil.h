#pragma once
#include <exception>
#include <string_view>

namespace sv {
class Object;
}

namespace kits {

// A levelled logger: a call writes only when DEBUG_LEVEL is at most its own level.
class DebuggerUtil {
 public:
  enum class DebugLevel { ALL = 0, DEBUG = 1, INFO = 2, WARN = 3, EXCEPTION = 4, ERROR = 5, FATAL = 6, OFF = 100 };

  static DebugLevel DEBUG_LEVEL;

  static void Log(std::string_view message, const sv::Object* context = nullptr);
  static void LogInfo(std::string_view message, const sv::Object* context = nullptr);
  static void LogWarning(std::string_view message, const sv::Object* context = nullptr);
  static void LogException(const std::exception& exception, const sv::Object* context = nullptr);
  static void LogError(std::string_view message, const sv::Object* context = nullptr);
  static void LogFatal(std::string_view message, const sv::Object* context = nullptr);
};

}  // namespace kits
