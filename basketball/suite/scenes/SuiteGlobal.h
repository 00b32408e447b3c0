#pragma once

namespace suite {

class GlobalData;

// The suite's one global object, kept across scene loads: GlobalData, the host bridge, the
// music and the sounds, and the ball catalogue. The first suite scene of a run makes it.
class SuiteGlobal {
 public:
  static constexpr const char* kName = "SuiteGlobal";

  // Makes the global object unless one lives already; answers its GlobalData.
  static GlobalData& Ensure();
};

}  // namespace suite
