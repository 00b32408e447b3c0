#pragma once

namespace slugvane {

// SIGTERM, SIGINT and SIGHUP ask the run to end as a script's quit does: the frame loop stops
// after the frame it is in, and the exit save runs.
class StopSignals {
 public:
  static void Install();
  static bool Received();
};

}  // namespace slugvane
