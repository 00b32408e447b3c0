#pragma once
#include <string_view>

namespace sv {

// A fault that lets the run go on but makes it end with an exit code other than 0, so that a
// headless run (a test, a script) sees what a player would have seen on the screen: a table
// that did not load, a save that failed. The first fault raised sets the code.
class RunStatus {
 public:
  static constexpr int kDataFault = 2;   // authored data the game cannot use
  static constexpr int kSaveFault = 4;   // progress that was not saved

  static void Raise(int code);
  // 0 while no fault was raised.
  static int code();
  static void Clear();
};

}  // namespace sv
