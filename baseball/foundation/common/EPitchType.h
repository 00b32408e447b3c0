#pragma once

namespace baseball {

// The nineteen pitch types; the value is also the row of the pitch-type table.
enum class EPitchType : int {
  Fastball = 0,
  Curve = 1,
  Changeup = 2,
  Knuckleball = 3,
  Slider = 4,
  Sinker = 5,
  Cutter = 6,
  Splitter = 7,
  Screwball = 8,
  TwoSeamFastball = 9,
  TailingFastball = 10,
  MovingFastball = 11,
  Forkball = 12,
  Slurve = 13,
  CircleChange = 14,
  TwelveToSixCurve = 15,
  SidearmCurve = 16,
  Palmball = 17,
  Spitball = 18,
};

constexpr int kPitchTypeCount = 19;

}  // namespace baseball
