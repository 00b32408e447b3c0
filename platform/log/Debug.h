#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace sv {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The game's log: lines go to standard error through spdlog and into an in-memory sink that
// tests read.
class Debug {
 public:
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  static void LogDebug(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Lowest level written to standard error: "debug", "info", "warning", "error" or "off".
  static bool SetLevel(std::string_view name);

  static const std::vector<LogLine>& Lines();
  static bool Contains(std::string_view fragment);
  static size_t Count(std::string_view fragment);
  static void ClearLines();
};

}  // namespace sv
