/*
 * Takes a run from the command line to its exit code. Main parses the options, registers scenes
 * and the window factory, finds the first scene and reads the input script; a Runner then sets up
 * the stores, opens the frontend and loops over frames. In each turn, stop signals and window
 * events come first, then the script's due commands, then the game's frame and its showing. The
 * limits are tested last, against the time the frame has reached. Script failures are remembered
 * and change only the exit code.
 */
#include "app/Runner.h"

#include <charconv>
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/SceneTable.h"
#include "app/StopSignals.h"
#include "app/WindowFrontend.h"
#include "baseball/foundation/root/QualityManager.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneTools.h"
#include "platform/core/Screen.h"
#include "platform/log/Debug.h"
#include "platform/math/Random.h"
#include "platform/prefs/FilePrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/resources/Resources.h"
#include "platform/services/AdsSystem.h"
#include "platform/time/Time.h"

namespace slugvane {
namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;

// A key that is all a number is a build index, and no scene has one beyond int's range.
const sv::SceneInfo* FindScene(const std::string& key) {
  int index = 0;
  const char* end = key.data() + key.size();
  // from_chars runs past all the digits even when the value overflows, so 99999999999 is still
  // seen as a number and refused, not looked up as a name; 3a stops early and is a name.
  auto [stop, error] = std::from_chars(key.data(), end, index);
  if (!key.empty() && stop == end) {
    return error == std::errc() ? sv::SceneManager::Find(index) : nullptr;
  }
  return sv::SceneManager::Find(key);
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int Runner::Main(int argc, char** argv) {
  Options options;
  if (auto exit = Options::Parse(argc, argv, options)) return *exit;
  sv::Debug::SetLevel(options.logLevel);
  if (options.quality) {
    using baseball::QualityManager;
    // Parse let only the four tier names through, which is what the dereference counts on.
    QualityManager::ForceQuality(*QualityManager::ParseQuality(*options.quality));
  }
  RegisterScenes();
  RegisterWindowFrontend();
  if (options.listScenes) {
    for (const auto& scene : sv::SceneManager::Registered()) {
      std::cout << scene.buildIndex << " " << scene.name << "\n";
    }
    return 0;
  }
  const sv::SceneInfo* first = FindScene(options.scene);
  if (!first) {
    std::cerr << "slugvane: no scene '" << options.scene << "' (see --list-scenes)\n";
    return 2;
  }
  std::optional<sv::InputScript> script;
  if (options.input) {
    auto text = ReadFile(*options.input);
    std::string error = text ? "" : "cannot read " + *options.input;
    if (text) script = sv::InputScript::Parse(*text, error);
    if (!script) {
      std::cerr << "slugvane: " << error << "\n";
      return 2;
    }
  }
  // The runner keeps a reference to the options, which live here until Run has returned.
  Runner runner(options, std::move(script));
  return runner.Run(*first);
}

Runner::Runner(const Options& options, std::optional<sv::InputScript> script)
    : options_(options), script_(std::move(script)) {}

void Runner::SetUpStores() const {
  if (options_.assets) sv::Resources::SetRoot(*options_.assets);
  sv::AdsSystem::SetFill(options_.ads == "empty" ? sv::AdFill::Empty : sv::AdFill::Fill);
  auto dir = options_.dataDir ? std::filesystem::path(*options_.dataDir)
                              : sv::FilePrefStore::DefaultDir();
  sv::Prefs::Use(std::make_unique<sv::FilePrefStore>(dir));
  auto seed = options_.seed.value_or(
      static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count()));
  sv::Random::InitState(seed);
}

int Runner::Run(const sv::SceneInfo& first) {
  SetUpStores();
  const bool landscape = first.orientation == sv::Orientation::Landscape;
  // Set before the frontend is made, because the window takes its size from Screen. Without --size
  // a landscape scene gets 960 by 540 and others 540 by 960.
  sv::Screen::SetSize(options_.width ? options_.width : (landscape ? 960 : 540),
                      options_.height ? options_.height : (landscape ? 540 : 960));
  std::string error;
  frontend_ = Frontend::Make(options_, error);
  // No frontend and no error text is a plain headless run; only the text marks a failure.
  if (!frontend_ && !error.empty()) {
    std::cerr << "slugvane: " << error << "\n";
    return 2;
  }
  // After the window opened, so these replace the handlers the window library set.
  StopSignals::Install();
  int exitCode = 0;
  {
    // The enclosing block ends the application's life before the frontend and the preference store
    // are taken away below.
    sv::Application app;
    sv::SceneManager::LoadNow(first);
    using Clock = std::chrono::steady_clock;
    // Read after the scene has loaded, so the loading time is not part of the first real-time
    // delta.
    auto last = Clock::now();
    bool drawn = true;
    for (long frame = 0;; ++frame) {
      if (StopSignals::Received()) break;
      if (frontend_ && !frontend_->Poll()) break;
      if (script_) {
        for (const auto& command : script_->Advance(sv::Time::unscaledTimeAsDouble())) {
          // The frame of a quit is still played; the loop ends at the check after Present.
          if (!RunCommand(command)) app.Quit();
        }
      }
      float delta = kHeadlessFrame;
      if (frontend_ && frontend_->realTime()) {
        auto now = Clock::now();
        delta = std::chrono::duration<float>(now - last).count();
        last = now;
      } else if (frontend_) {
        // Decided before the frame runs, from the time it will reach: with --frames 60 and
        // --screenshot, frame 59 is drawn because Done(60) holds.
        drawn = DrawsFrame(frame, sv::Time::unscaledTimeAsDouble() + delta, app.quitRequested());
        frontend_->SetDrawing(drawn);
      }
      app.Frame(delta);
      if (frontend_) frontend_->Present();
      if (app.quitRequested() || Done(frame + 1, sv::Time::unscaledTimeAsDouble())) break;
    }
    if (frontend_ && options_.screenshot) {
      // The game ended the run in a frame not drawn: one more frame, standing still, is.
      if (!drawn) {
        frontend_->SetDrawing(true);
        app.Frame(0);
      }
      if (!frontend_->Screenshot(*options_.screenshot)) exitCode = 1;
    }
    app.Shutdown();
  }
  // A failed final screenshot keeps its code 1 even when a script command failed too.
  if (commandFailed_ && exitCode == 0) exitCode = kCommandFailed;
  frontend_.reset();
  sv::Prefs::Use(nullptr);
  return exitCode;
}

bool Runner::RunCommand(const sv::InputScript::Command& command) {
  if (command.verb == "quit") return false;
  std::string failure;
  if (command.verb == "call") {
    if (!sv::SceneTools::Call(command.argument)) failure = "the call failed";
  } else if (command.verb == "dump") {
    std::ofstream out(command.argument);
    out << sv::SceneTools::Dump().dump(2) << "\n";
    if (!out) failure = "cannot write the file";
  } else if (command.verb == "screenshot") {
    if (!frontend_) failure = "this run draws nothing";
    else if (!frontend_->Screenshot(command.argument)) failure = "cannot write the picture";
  }
  if (!failure.empty()) {
    commandFailed_ = true;
    sv::Debug::LogError("input script line " + std::to_string(command.line) + ": " +
                        command.verb + " " + command.argument + ": " + failure);
  }
  return true;
}

// A run at the fixed frame time draws only the frames a picture is taken of: the one before a
// script's screenshot and the last one.
bool Runner::DrawsFrame(long frame, double after, bool quitting) const {
  if (quitting) return true;
  // Script commands run ahead of app.Frame, so a script's screenshot shows the frame before it;
  // that one must be drawn if a picture falls due at its end.
  if (script_ && script_->PictureDue(after)) return true;
  return options_.screenshot && Done(frame + 1, after);
}

// Takes the count of frames played, hence the frame + 1 at the callers, and the game time reached.
// Any one limit is enough to end the run.
bool Runner::Done(long frame, double elapsed) const {
  if (options_.frames && frame >= *options_.frames) return true;
  if (options_.seconds && elapsed >= *options_.seconds) return true;
  // The script's last event gets one more frame to take effect.
  if (script_ && script_->finished() && elapsed > script_->endTime() + kHeadlessFrame) return true;
  return false;
}

}  // namespace slugvane
