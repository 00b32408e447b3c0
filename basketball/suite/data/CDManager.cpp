/*
 * Runs a cool-down on two clocks: the game clock measures it while the game runs, and a stored
 * local date and time lets a later run pick it up. Starting writes both; restoring turns the
 * stored date back into a start on the game clock. The remaining time is worked out on demand, and
 * the running flag drops only when CheckCD or a restore finds the time used up.
 */
#include "basketball/suite/data/CDManager.h"

#include <cstdio>
#include <iomanip>
#include <sstream>

#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Time.h"

namespace suite {
namespace {

constexpr const char* kFormat = "%Y-%m-%d %H:%M:%S";

}  // namespace

std::function<std::time_t()> CDManager::localNow = [] { return std::time(nullptr); };

void CDManager::Start() { LocalCD(); }

void CDManager::LocalCD() {
  _isInCD = false;
  const std::string stored = sv::Prefs::GetString(_name);
  if (stored.empty()) return;
  std::time_t start = 0;
  if (!ParseLocal(stored, start)) {
    sv::Debug::LogWarning("CDManager: the start \"" + stored + "\" under " + _name +
                          " is not a date and time; no cool-down runs");
    return;
  }
  const double elapsed = std::difftime(localNow(), start);
  if (_CD > elapsed) {
    _isInCD = true;
    // Moves the start back by the time already gone. With a 300 s cool-down begun 100 s ago and
    // the game clock at 5, the start becomes -95 and GetLeftTime gives 300 - 100 = 200.
    _startCD = sv::Time::time() - static_cast<float>(elapsed);
  }
}

void CDManager::StartCD() {
  _isInCD = true;
  _startCD = sv::Time::time();
  sv::Prefs::SetString(_name, FormatLocal(localNow()));
}

// Goes below zero once the time is used up, until CheckCD clears the flag.
float CDManager::GetLeftTime() const { return _isInCD ? _CD - (sv::Time::time() - _startCD) : 0; }

bool CDManager::CheckCD() {
  if (!_isInCD) return false;
  if (GetLeftTime() <= 0) {
    _isInCD = false;
    return false;
  }
  return true;
}

std::string CDManager::TransToDataTime(float seconds) {
  const int whole = static_cast<int>(seconds);
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
  return text;
}

std::string CDManager::FormatLocal(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  std::ostringstream out;
  out << std::put_time(&local, kFormat);
  return out.str();
}

bool CDManager::ParseLocal(const std::string& text, std::time_t& when) {
  std::tm local{};
  std::istringstream in(text);
  in >> std::get_time(&local, kFormat);
  if (in.fail()) return false;
  in >> std::ws;
  // Blanks after the date pass; any other text left over makes the whole value invalid.
  if (!in.eof()) return false;
  // Lets mktime decide whether daylight saving applies on that date; the zero from the initialiser
  // would claim standard time and shift summer dates by an hour.
  local.tm_isdst = -1;
  when = std::mktime(&local);
  return when != static_cast<std::time_t>(-1);
}

}  // namespace suite
