#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace sv {

// Authored content by the path the game names: "Data/BatterDataList" finds
// <root>/Data/BatterDataList.xml (or .json, .txt, or the exact name). A missing resource is
// simply absent.
class Resources {
 public:
  static std::optional<std::string> LoadText(const std::string& path);
  static std::optional<std::filesystem::path> Find(const std::string& path);

  static const std::filesystem::path& Root();
  static void SetRoot(std::filesystem::path root);
};

}  // namespace sv
