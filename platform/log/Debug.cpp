/*
 * Sends each log line two ways: Write stores it in a static list and then hands it to a spdlog
 * logger on standard error. The level set by SetLevel filters only the logger, so Contains and
 * Count also find lines that were never printed.
 */
#include "platform/log/Debug.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace sv {
namespace {

// The in-memory sink keeps the most recent lines so a long headless run cannot grow it forever.
constexpr size_t kKeptLines = 20000;

std::vector<LogLine>& Memory() {
  static std::vector<LogLine> lines;
  return lines;
}

// Built once, on first use: spdlog registers loggers by name and throws if the name is taken.
spdlog::logger& Logger() {
  static auto logger = [] {
    auto l = spdlog::stderr_color_mt("slugvane");
    l->set_pattern("[%l] %v");
    l->set_level(spdlog::level::info);
    return l;
  }();
  return *logger;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

void Debug::Write(LogLevel level, std::string_view text) {
  auto& lines = Memory();
  // At the limit the older half goes in one erase, so 20000 lines become 10000 before the new one
  // is added; dropping one line a call would shift the whole list each time.
  if (lines.size() >= kKeptLines) lines.erase(lines.begin(), lines.begin() + kKeptLines / 2);
  lines.push_back({level, std::string(text)});
  // The text is passed as an argument, not as the format, so braces in it are printed as they are.
  Logger().log(ToSpd(level), "{}", text);
}

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }
void Debug::LogDebug(std::string_view text) { Write(LogLevel::Debug, text); }

bool Debug::SetLevel(std::string_view name) {
  static const std::pair<std::string_view, spdlog::level::level_enum> kLevels[] = {
      {"debug", spdlog::level::debug}, {"info", spdlog::level::info},
      {"warning", spdlog::level::warn}, {"error", spdlog::level::err},
      {"off", spdlog::level::off}};
  for (const auto& [key, level] : kLevels) {
    if (key == name) {
      Logger().set_level(level);
      return true;
    }
  }
  return false;
}

const std::vector<LogLine>& Debug::Lines() { return Memory(); }

bool Debug::Contains(std::string_view fragment) { return Count(fragment) > 0; }

size_t Debug::Count(std::string_view fragment) {
  size_t n = 0;
  // Adds one for a line that holds the fragment, however often it occurs there.
  for (const auto& line : Memory()) n += line.text.find(fragment) != std::string::npos;
  return n;
}

void Debug::ClearLines() { Memory().clear(); }

}  // namespace sv
