#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"

namespace sv {

// A played input script: one event a line, `<seconds> verb args...`, times in unscaled
// seconds from the start. Pointer and key verbs become raw input at their time; `call`, `dump`,
// `screenshot` and `quit` come back to the caller as commands. Blank lines and lines starting
// with '#' are skipped. Times run to a day at most and a swipe to a minute, so a slip of the
// keyboard cannot make a run that never ends or fills the memory.
class InputScript {
 public:
  static constexpr double kMaxTime = 24 * 60 * 60;
  static constexpr double kMaxSwipe = 60;

  struct Command {
    double time;
    std::string verb;  // "call", "dump", "screenshot" or "quit"
    std::string argument;
    int line = 0;  // where the script says it, from 1
  };

  // Parses the whole text; on a bad line returns no script and sets `error` naming the line.
  static std::optional<InputScript> Parse(const std::string& text, std::string& error);

  // Feeds every pointer and key event due by `now` to Input; returns the commands due.
  std::vector<Command> Advance(double now);
  bool finished() const;
  double endTime() const;

 private:
  enum class Kind { Down, Move, Up, KeyDown, KeyUp, Command };
  struct Step {
    double time;
    Kind kind;
    Vector2 point;
    int key = 0;
    Command command;
  };
  static bool ParseLine(const std::string& text, int line, std::vector<Step>& steps,
                        std::string& why);

  std::vector<Step> steps_;
  size_t next_ = 0;
};

}  // namespace sv
