/*
 * Turns JSON text into vectors of plain structs. The Load pair fetches the text and passes it to
 * the Parse pair, which share Rows and differ only in the member name and the row reader they give
 * it, Stage or Ball. A reader checks size and types before it takes a value, so a bad row is
 * dropped without an exception.
 */
#include "basketball/arcade/ArcadeTables.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/log/Debug.h"
#include "platform/resources/Resources.h"

namespace arcade {
namespace {

using nlohmann::json;

// Each row of the array at `member`, read by `read`; a row it refuses (nullopt) is logged.
template <class Row>
std::vector<Row> Rows(const std::string& text, const char* member,
                      const std::function<std::optional<Row>(const json&)>& read) {
  std::vector<Row> rows;
  const json root = json::parse(text, nullptr, false);
  // The parse is told not to throw, so bad text arrives as a discarded value. root is const, where
  // indexing an absent key is undefined, hence contains before the lookup.
  if (root.is_discarded() || !root.is_object() || !root.contains(member) ||
      !root[member].is_array()) {
    sv::Debug::LogError(std::string("Arcade table: no array \"") + member + "\" in the text");
    return rows;
  }
  const json& array = root[member];
  for (size_t i = 0; i < array.size(); ++i) {
    std::optional<Row> row = read(array[i]);
    if (row) rows.push_back(std::move(*row));
    else sv::Debug::LogError(std::string(member) + " row " + std::to_string(i) + " is skipped: " +
                             array[i].dump());
  }
  return rows;
}

// Checks from up to, but not including, to. The caller tests the row's size first, as row[i] is
// not bounds-checked. 30 passes; 30.0 is a float and does not.
bool Ints(const json& row, size_t from, size_t to) {
  for (size_t i = from; i < to; ++i) {
    if (!row[i].is_number_integer()) return false;
  }
  return true;
}

// The values are id, target, seconds and pass reward, so [3, 40, 30, 5] is stage 3 with 40 points
// in 30 s. Further columns are ignored.
std::optional<StageConfig> Stage(const json& row) {
  if (!row.is_array() || row.size() < 4 || !Ints(row, 0, 4)) return std::nullopt;
  return StageConfig{row[0].get<int>(), row[1].get<int>(), row[2].get<int>(), row[3].get<int>()};
}

std::optional<BallConfig> Ball(const json& row) {
  if (!row.is_array() || row.size() < 3 || !row[0].is_number_integer() || !row[1].is_string() ||
      !row[2].is_number_integer()) {
    return std::nullopt;
  }
  return BallConfig{row[0].get<int>(), row[1].get<std::string>(), row[2].get<int>()};
}

std::string Text(const char* path) {
  std::optional<std::string> text = sv::Resources::LoadText(path);
  if (!text) sv::Debug::LogError(std::string("Arcade table ") + path + " is missing");
  return text.value_or("");
}

}  // namespace

std::vector<StageConfig> ArcadeTables::ParseStages(const std::string& text) {
  return Rows<StageConfig>(text, "StageData", Stage);
}

std::vector<BallConfig> ArcadeTables::ParseBalls(const std::string& text) {
  return Rows<BallConfig>(text, "BallsData", Ball);
}

std::vector<StageConfig> ArcadeTables::LoadStages() { return ParseStages(Text(kStagePath)); }
std::vector<BallConfig> ArcadeTables::LoadBalls() { return ParseBalls(Text(kBallPath)); }

}  // namespace arcade
