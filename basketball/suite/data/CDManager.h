#pragma once
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace suite {

// One cool-down timer of the reward centre. It runs on the game clock, and its start is kept
// under `_name` as the local date and time, so a cool-down carries across runs by the device's
// clock (setting that clock back lengthens it, forward shortens it).
class CDManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "CDManager";
  // The local date and time now, as the device's clock gives it; tests put a clock of their own.
  static std::function<std::time_t()> localNow;

  float _CD = 300;
  std::string _name = "CD_Reward";
  float _startCD = 0;
  bool _isInCD = false;

  void Start() override;

  void InitCD() { LocalCD(); }
  // Restores a running cool-down from the stored start; a start that does not read as a date
  // and time counts as none.
  void LocalCD();
  void StartCD();
  bool IsInCD() const { return _isInCD; }
  float GetLeftTime() const;
  // Ends a cool-down whose time is used up; true while one still runs.
  bool CheckCD();
  // "mm:ss" of whole minutes and seconds, truncated (75.9 s is "01:15", 3600 s "60:00").
  static std::string TransToDataTime(float seconds);

  static std::string FormatLocal(std::time_t when);
  static bool ParseLocal(const std::string& text, std::time_t& when);
};

}  // namespace suite
