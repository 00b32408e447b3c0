#include "platform/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"

namespace sv {
namespace {

// A tap holds the pointer down for a few frames, as a finger does.
constexpr double kTapHold = 0.1;
constexpr double kSwipeStep = 1.0 / 60.0;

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

}  // namespace

bool InputScript::ParseLine(const std::string& text, int line, std::vector<Step>& steps,
                            std::string& why) {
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
    Vector2 from{n[0], n[1]}, to{n[2], n[3]};
    steps.push_back({t, Kind::Down, from});
    const int moves = std::max(1, static_cast<int>(n[4] / kSwipeStep));
    for (int i = 1; i <= moves; ++i) {
      steps.push_back({t + n[4] * i / moves, Kind::Move, Vector2::Lerp(from, to, float(i) / moves)});
    }
    steps.push_back({t + n[4], Kind::Up, to});
    return true;
  }
  if (verb == "key" || verb == "keydown" || verb == "keyup") {
    std::string name, rest;
    if (!(in >> name) || (in >> rest)) return why = verb + " takes one key name", false;
    KeyCode key = KeyFromName(name);
    if (key == KeyCode::None) return why = "unknown key '" + name + "'", false;
    if (verb != "keyup") steps.push_back({t, Kind::KeyDown, {}, static_cast<int>(key)});
    if (verb == "key") steps.push_back({t + kTapHold, Kind::KeyUp, {}, static_cast<int>(key)});
    if (verb == "keyup") steps.push_back({t, Kind::KeyUp, {}, static_cast<int>(key)});
    return true;
  }
  if (verb == "call" || verb == "dump" || verb == "screenshot" || verb == "quit") {
    std::string argument, rest;
    const bool needsArgument = verb != "quit";
    if (needsArgument && !(in >> argument)) return why = verb + " takes one argument", false;
    if (in >> rest) return why = verb + " takes " + (needsArgument ? "one argument" : "none"), false;
    steps.push_back({t, Kind::Command, {}, 0, Command{t, verb, argument, line}});
    return true;
  }
  why = "unknown verb '" + verb + "'";
  return false;
}

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
  InputScript script;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    std::string why;
    if (!ParseLine(line, number, script.steps_, why)) {
      error = "input script line " + std::to_string(number) + ": " + why + ": " + line;
      return std::nullopt;
    }
  }
  std::stable_sort(script.steps_.begin(), script.steps_.end(),
                   [](const Step& a, const Step& b) { return a.time < b.time; });
  return script;
}

std::vector<InputScript::Command> InputScript::Advance(double now) {
  std::vector<Command> due;
  for (; next_ < steps_.size() && steps_[next_].time <= now + 1e-9; ++next_) {
    const Step& s = steps_[next_];
    switch (s.kind) {
      case Kind::Down: Input::PointerDown(0, s.point); break;
      case Kind::Move: Input::PointerMove(0, s.point); break;
      case Kind::Up: Input::PointerUp(0, s.point); break;
      case Kind::KeyDown: Input::KeyDown(static_cast<KeyCode>(s.key)); break;
      case Kind::KeyUp: Input::KeyUp(static_cast<KeyCode>(s.key)); break;
      case Kind::Command: due.push_back(s.command); break;
    }
  }
  return due;
}

bool InputScript::finished() const { return next_ >= steps_.size(); }

double InputScript::endTime() const { return steps_.empty() ? 0 : steps_.back().time; }

}  // namespace sv
