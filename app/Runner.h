#pragma once
#include <memory>
#include <optional>

#include "app/Frontend.h"
#include "app/Options.h"
#include "platform/core/Application.h"
#include "platform/input/InputScript.h"

namespace slugvane {

// Runs the game from the command line: sets up the stores, loads the first scene, and plays
// frames until the window closes, a limit is reached, or the script ends or says quit.
class Runner {
 public:
  // The exit code of a run in which a script's call, dump or screenshot failed; each failure
  // is logged with its line. The run itself goes on to its end.
  static constexpr int kCommandFailed = 3;

  static int Main(int argc, char** argv);

 private:
  Runner(const Options& options, std::optional<sv::InputScript> script);
  int Run(const sv::SceneInfo& first);
  bool RunCommand(const sv::InputScript::Command& command);
  bool Done(long frame, double elapsed) const;
  bool DrawsFrame(long frame, double after, bool quitting) const;
  void SetUpStores() const;

  const Options& options_;
  std::optional<sv::InputScript> script_;
  std::unique_ptr<Frontend> frontend_;
  bool commandFailed_ = false;
};

}  // namespace slugvane
