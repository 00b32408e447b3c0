#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <sstream>

namespace slugvane {

std::optional<int> Options::Parse(int argc, char** argv, Options& out) {
  CLI::App cli{"Slugvane: a chain of small sports games, a baseball career and more"};
  cli.add_flag("--headless", out.headless, "run without a window, at a fixed 1/60 s per frame");
  cli.add_option("--scene", out.scene, "first scene, by build index or name");
  cli.add_option("--frames", out.frames, "stop after this many frames")->check(CLI::NonNegativeNumber);
  cli.add_option("--seconds", out.seconds, "stop after this many seconds")->check(CLI::NonNegativeNumber);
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
    std::cout << cli.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << "slugvane: " << e.what() << "\n";
    return 2;
  }
  if (out.size) {
    int w = 0, h = 0;
    char x = 0;
    std::istringstream in(*out.size);
    if (!(in >> w >> x >> h) || x != 'x' || w <= 0 || h <= 0) {
      std::cerr << "slugvane: --size expects WxH, got " << *out.size << "\n";
      return 2;
    }
    out.width = w;
    out.height = h;
  }
  return std::nullopt;
}

}  // namespace slugvane
