/*
 * Loads text from a temporary resource root holding two sub-folders and three small files, asking
 * for each by its path below that root.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/resources/Resources.h"

namespace fs = std::filesystem;
using sv::Resources;

TEST(Resources, TextByPathWithOrWithoutExtensionAndMissingIsAbsent) {
  // The root is static and shared by the process, so the old one is kept here and put back before
  // the folder is removed.
  const fs::path saved = Resources::Root();
  // The process id gives two runs at the same time separate folders.
  const fs::path root = fs::temp_directory_path() / ("sv-res-" + std::to_string(::getpid()));
  fs::create_directories(root / "Data");
  fs::create_directories(root / "Config");
  std::ofstream(root / "Data" / "BatterDataList.xml") << "<BatterDataList/>";
  std::ofstream(root / "Config" / "StageData.json") << "[]";
  std::ofstream(root / "notes.txt") << "hi";
  Resources::SetRoot(root);
  EXPECT_EQ(Resources::LoadText("Data/BatterDataList").value_or(""), "<BatterDataList/>");
  EXPECT_EQ(Resources::LoadText("Config/StageData").value_or(""), "[]");
  EXPECT_EQ(Resources::LoadText("notes").value_or(""), "hi");
  EXPECT_EQ(Resources::LoadText("notes.txt").value_or(""), "hi");
  EXPECT_FALSE(Resources::LoadText("Data/Nothing"));
  EXPECT_FALSE(Resources::LoadText("Data"));  // a folder is not a resource
  Resources::SetRoot(saved);
  fs::remove_all(root);
}
