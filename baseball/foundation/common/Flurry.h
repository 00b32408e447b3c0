#pragma once
#include <string_view>

#include "baseball/foundation/common/FlurryType.h"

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

// Writes "<Category> <Kind> <number>" to the log, then sends the three ints to the host activity
// (nothing is sent without one). Platform::FlurryLogEvent is the root's name for it.
void LogFlurryEvent(Flurry category, FlurryType kind, int number);

}  // namespace baseball
