/*
 * Turns the command line into an Options value in two passes: CLI11 fills the fields and checks
 * what it can, then Parse tests the seconds, the data folder and the size by hand. Width and
 * height are written only from the size text, so they keep their zeros without --size. A returned
 * number is the exit code to end with; an empty result means the run can go on.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <iostream>

namespace slugvane {
namespace {

// One side of --size: digits only, within the limit.
bool ParseSide(const char*& at, const char* end, int& side) {
  // from_chars takes no leading space or plus sign and reports a number too large for int as an
  // error; the range test then refuses zero and negatives.
  auto [stop, error] = std::from_chars(at, end, side);
  if (error != std::errc() || stop == at || side < 1 || side > Options::kMaxSide) return false;
  at = stop;
  return true;
}

bool ParseSize(const std::string& text, int& width, int& height) {
  const char* at = text.data();
  const char* end = at + text.size();
  // For 960x540 the first side stops at the x, which is stepped over, and the second must use up
  // the rest; 960x540px is refused because text is left.
  if (!ParseSide(at, end, width) || at == end || *at++ != 'x') return false;
  return ParseSide(at, end, height) && at == end;
}

}  // namespace

std::optional<int> Options::Parse(int argc, char** argv, Options& out) {
  CLI::App cli{"Slugvane: a chain of small sports games, a baseball career and more"};
  cli.add_flag("--headless", out.headless, "run without a window, at a fixed 1/60 s per frame");
  cli.add_option("--scene", out.scene, "first scene, by build index or name");
  cli.add_option("--frames", out.frames, "stop after this many frames")->check(CLI::NonNegativeNumber);
  cli.add_option("--seconds", out.seconds, "stop after this many seconds");
  cli.add_option("--size", out.size, "window size WxH");
  cli.add_option("--data-dir", out.dataDir, "folder of the preference store");
  cli.add_option("--seed", out.seed, "seed of the random generator");
  cli.add_option("--input", out.input, "input script to play")->check(CLI::ExistingFile);
  cli.add_option("--screenshot", out.screenshot, "write a PNG of the last frame");
  cli.add_option("--assets", out.assets, "folder of the authored content")->check(CLI::ExistingDirectory);
  cli.add_option("--quality", out.quality, "force the baseball device tier")
      ->check(CLI::IsMember({"worst", "low", "medium", "high"}));
  cli.add_flag("--list-scenes", out.listScenes, "print the scene table and exit");
  cli.add_option("--log-level", out.logLevel, "debug, info, warning, error or off")
      ->check(CLI::IsMember({"debug", "info", "warning", "error", "off"}));
  cli.add_option("--ads", out.ads, "fill or empty: whether the simulated ad network has ads")
      ->check(CLI::IsMember({"fill", "empty"}));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // The help exception is a ParseError too, so it has to be caught first to end with 0.
    std::cout << cli.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << "slugvane: " << e.what() << "\n";
    return 2;
  }
  // With a NaN the elapsed-time comparison would be false in every frame, so this limit would
  // never end the run.
  if (out.seconds && !(std::isfinite(*out.seconds) && *out.seconds >= 0)) {
    std::cerr << "slugvane: --seconds expects a finite number from 0, got " << *out.seconds
              << "\n";
    return 2;
  }
  if (out.dataDir && out.dataDir->empty()) {
    std::cerr << "slugvane: --data-dir expects a folder, got an empty name\n";
    return 2;
  }
  if (out.size && !ParseSize(*out.size, out.width, out.height)) {
    std::cerr << "slugvane: --size expects WxH, each from 1 to " << kMaxSide << ", got "
              << *out.size << "\n";
    return 2;
  }
  return std::nullopt;
}

}  // namespace slugvane
