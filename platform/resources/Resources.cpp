/*
 * Resolves resource names to files below one process-wide root and reads them whole, reporting
 * failure as an empty optional.
 */
#include "platform/resources/Resources.h"

#include <fstream>
#include <sstream>

namespace sv {
namespace fs = std::filesystem;
namespace {

// A function-local static is set up on first use, so other static initializers can already call
// this.
fs::path& RootPath() {
  static fs::path root = SLUGVANE_DATA_DIR;
  return root;
}

}  // namespace

const fs::path& Resources::Root() { return RootPath(); }

void Resources::SetRoot(fs::path root) { RootPath() = std::move(root); }

std::optional<fs::path> Resources::Find(const std::string& path) {
  // Order is priority: with both .xml and .json present, .xml wins.
  static const char* kExtensions[] = {".xml", ".json", ".txt", ""};
  std::error_code ec;
  for (const char* ext : kExtensions) {
    fs::path candidate = RootPath() / (path + ext);
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

// Bytes come back unchanged because of binary mode; an empty file yields an empty string, not
// nullopt.
std::optional<std::string> Resources::LoadText(const std::string& path) {
  auto file = Find(path);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace sv
