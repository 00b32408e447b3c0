#pragma once
#include <string_view>

namespace baseball {

// Analytics event categories, numbered in declaration order from 0 (the number is what the
// host receives).
enum class Flurry : int {
  View,
  Item,
  Draft,
  First,
  TeamCoach,
  QuickMacth,
  Season,
  Cup,
  Field,
  Level,
  Task,
  Tutorial,
  BatterChallenge,
  Achievement,
};

// The category's name as the analytics log line writes it; empty for a value without one.
std::string_view FlurryName(Flurry category);

}  // namespace baseball
