#include "platform/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string_view>

#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"

namespace sv {
namespace {

// A tap holds the pointer down for a few frames, as a finger does.
constexpr double kTapHold = 0.1;
// Frame times add up in doubles; an event this close to a frame is due in it.
constexpr double kSlack = 1e-9;

std::string Seconds(double limit) { return std::to_string(static_cast<long>(limit)) + " s"; }

bool ReadFloats(std::istringstream& in, int count, std::vector<float>& out) {
  for (int i = 0; i < count; ++i) {
    float v;
    if (!(in >> v) || !std::isfinite(v)) return false;
    out.push_back(v);
  }
  std::string rest;
  return !(in >> rest);
}

// The script's text as an error line shows it: at most kShown bytes, with every byte that is
// not printable ASCII written as \xNN, so that a binary or huge line cannot flood the terminal.
std::string Shown(std::string_view text) {
  constexpr size_t kShown = 200;
  static const char kDigits[] = "0123456789abcdef";
  std::string shown;
  for (unsigned char c : text.substr(0, kShown)) {
    if (c >= 0x20 && c < 0x7f) {
      shown += char(c);
    } else {
      shown += {'\\', 'x', kDigits[c >> 4], kDigits[c & 15]};
    }
  }
  if (text.size() > kShown) shown += "...";
  return shown;
}

}  // namespace

bool InputScript::ParseLine(const std::string& text, int line, std::vector<Step>& steps,
                            std::vector<Command>& commands, std::string& why) {
  std::istringstream in(text);
  double t;
  std::string verb;
  if (!(in >> t) || !(t >= 0)) return why = "expected a time in seconds first", false;
  if (t > kMaxTime) return why = "the time is beyond " + Seconds(kMaxTime), false;
  if (!(in >> verb)) return why = "expected a verb after the time", false;
  std::vector<float> n;
  auto pointer = [&](Kind kind) {
    if (!ReadFloats(in, 2, n)) return why = verb + " takes X Y", false;
    steps.push_back({t, kind, {n[0], n[1]}});
    return true;
  };
  if (verb == "tap") {
    if (!pointer(Kind::Down)) return false;
    steps.push_back({t + kTapHold, Kind::Up, {n[0], n[1]}});
    return true;
  }
  if (verb == "down") return pointer(Kind::Down);
  if (verb == "move") return pointer(Kind::Move);
  if (verb == "up") return pointer(Kind::Up);
  if (verb == "swipe") {
    if (!ReadFloats(in, 5, n) || !(n[4] >= 0)) return why = "swipe takes X1 Y1 X2 Y2 DURATION", false;
    if (n[4] > kMaxSwipe) return why = "the swipe is longer than " + Seconds(kMaxSwipe), false;
    steps.push_back({t, Kind::Swipe, {n[0], n[1]}, {n[2], n[3]}, n[4]});
    return true;
  }
  if (verb == "key" || verb == "keydown" || verb == "keyup") {
    std::string name, rest;
    if (!(in >> name) || (in >> rest)) return why = verb + " takes one key name", false;
    KeyCode key = KeyFromName(name);
    if (key == KeyCode::None) return why = "unknown key '" + Shown(name) + "'", false;
    const int code = static_cast<int>(key);
    if (verb != "keyup") steps.push_back({t, Kind::KeyDown, {}, {}, 0, code});
    if (verb == "key") steps.push_back({t + kTapHold, Kind::KeyUp, {}, {}, 0, code});
    if (verb == "keyup") steps.push_back({t, Kind::KeyUp, {}, {}, 0, code});
    return true;
  }
  if (verb == "call" || verb == "dump" || verb == "screenshot" || verb == "quit") {
    std::string argument, rest;
    const bool needsArgument = verb != "quit";
    if (needsArgument && !(in >> argument)) return why = verb + " takes one argument", false;
    if (in >> rest) return why = verb + " takes " + (needsArgument ? "one argument" : "none"), false;
    steps.push_back({t, Kind::Command, {}, {}, 0, int(commands.size())});
    commands.push_back({t, verb, argument, line});
    return true;
  }
  why = "unknown verb '" + Shown(verb) + "'";
  return false;
}

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
  InputScript script;
  // An editor's byte-order mark before the first line is no part of it.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::istringstream lines(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size())
                                                             : text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    std::string why;
    if (!ParseLine(line, number, script.steps_, script.commands_, why)) {
      error = "input script line " + std::to_string(number) + ": " + why + ": " + Shown(line);
      return std::nullopt;
    }
  }
  std::stable_sort(script.steps_.begin(), script.steps_.end(),
                   [](const Step& a, const Step& b) { return a.time < b.time; });
  return script;
}

bool InputScript::PictureDue(double time) const {
  for (size_t i = next_; i < steps_.size() && steps_[i].time <= time + kSlack; ++i) {
    const Step& s = steps_[i];
    if (s.kind == Kind::Command && commands_[size_t(s.key)].verb == "screenshot") return true;
  }
  return false;
}

std::vector<InputScript::Command> InputScript::Advance(double now) {
  std::vector<Command> due;
  for (; next_ < steps_.size() && steps_[next_].time <= now + kSlack; ++next_) {
    const Step& s = steps_[next_];
    EndSwipes(s.time);
    switch (s.kind) {
      case Kind::Down: Input::PointerDown(0, s.point); break;
      case Kind::Move: Input::PointerMove(0, s.point); break;
      case Kind::Up: Input::PointerUp(0, s.point); break;
      case Kind::Swipe:
        Input::PointerDown(0, s.point);
        swiping_.push_back(next_);
        break;
      case Kind::KeyDown: Input::KeyDown(static_cast<KeyCode>(s.key)); break;
      case Kind::KeyUp: Input::KeyUp(static_cast<KeyCode>(s.key)); break;
      case Kind::Command: due.push_back(commands_[size_t(s.key)]); break;
    }
  }
  EndSwipes(now);
  MoveSwipes(now);
  return due;
}

// A swipe moves the pointer on every frame of its duration, so its moves are made as the
// frames come rather than stored: a script's memory stays that of its lines. Swipes that are
// over by an event's time end before it, as they would in a list of events sorted by time.
void InputScript::EndSwipes(double time) {
  std::erase_if(swiping_, [&](size_t index) {
    const Step& s = steps_[index];
    if (time + kSlack < s.time + s.duration) return false;
    Input::PointerMove(0, s.to);
    Input::PointerUp(0, s.to);
    return true;
  });
}

void InputScript::MoveSwipes(double now) {
  for (size_t index : swiping_) {
    const Step& s = steps_[index];
    const float along = static_cast<float>((now - s.time) / s.duration);
    if (along > 0) Input::PointerMove(0, Vector2::Lerp(s.point, s.to, along));
  }
}

bool InputScript::finished() const { return next_ >= steps_.size() && swiping_.empty(); }

double InputScript::endTime() const {
  double end = 0;
  for (const Step& s : steps_) end = std::max(end, s.time + s.duration);
  return end;
}

}  // namespace sv
