#pragma once
#include <optional>
#include <string>

namespace slugvane {

// The command line of the game.
struct Options {
  // The largest side --size takes, in pixels.
  static constexpr int kMaxSide = 16384;

  bool headless = false;
  std::string scene = "0";
  std::optional<long> frames;
  std::optional<double> seconds;
  std::optional<std::string> size;
  int width = 0;   // from --size; 0 when the scene's shape decides
  int height = 0;
  std::optional<std::string> dataDir;
  std::optional<int> seed;
  std::optional<std::string> input;
  std::optional<std::string> screenshot;
  std::optional<std::string> assets;
  std::optional<std::string> quality;  // worst, low, medium or high: the baseball device tier
  bool listScenes = false;
  std::string logLevel = "info";
  // Whether the simulated ad network has ads to show: "fill" or "empty".
  std::string ads = "fill";

  // Parses argv; on failure or --help returns the exit code to end with (0 for help, 2 for a
  // bad option) after printing the message.
  static std::optional<int> Parse(int argc, char** argv, Options& out);
};

}  // namespace slugvane
