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
  // A screenshot command comes due by `time` at the next Advance.
  bool PictureDue(double time) const;

 private:
  enum class Kind { Down, Move, Up, Swipe, KeyDown, KeyUp, Command };
  struct Step {
    double time;
    Kind kind;
    Vector2 point;  // a swipe's start
    Vector2 to;     // a swipe's end
    float duration = 0;
    int key = 0;  // the key code, or the command's place in commands_
  };
  static bool ParseLine(const std::string& text, int line, std::vector<Step>& steps,
                        std::vector<Command>& commands, std::string& why);
  void EndSwipes(double time);
  void MoveSwipes(double now);

  std::vector<Step> steps_;
  std::vector<Command> commands_;
  std::vector<size_t> swiping_;  // the swipes under way, by step
  size_t next_ = 0;
};

}  // namespace sv
