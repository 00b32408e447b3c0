#pragma once
#include <string>
#include <vector>

namespace hub {

// A sorting game's authored levels, easiest first, and which one to play: an index kept under
// the game's own preference key, one step on for every level passed and back to 0 after the
// last. A level is a list of lines (tubes or rows) of BallKind letters, kFree for a gap.
class Layouts {
 public:
  static constexpr char kFree = '.';
  using Layout = std::vector<std::string>;

  Layouts(std::string key, std::vector<Layout> all) : key_(std::move(key)), all_(std::move(all)) {}

  const std::string& key() const { return key_; }
  const std::vector<Layout>& all() const { return all_; }
  // The stored index; one outside the levels (a damaged store) is logged and reads as 0.
  int Current() const;
  const Layout& Shown() const { return all_[Current()]; }
  // Stores the index of the level after the current one.
  void Advance() const;

 private:
  std::string key_;
  std::vector<Layout> all_;
};

}  // namespace hub
