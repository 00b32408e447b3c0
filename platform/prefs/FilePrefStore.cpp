#include "platform/prefs/FilePrefStore.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/log/Debug.h"

namespace sv {
namespace fs = std::filesystem;

FilePrefStore::FilePrefStore(fs::path dir) : path_(std::move(dir) / "prefs.json") { Load(); }

FilePrefStore::~FilePrefStore() { Flush(); }

fs::path FilePrefStore::DefaultDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "slugvane";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local" / "share" / "slugvane";
}

void FilePrefStore::Load() {
  std::ifstream in(path_, std::ios::binary);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  auto json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) return MoveAside("it is not a JSON object");
  for (const auto& [key, value] : json.items()) {
    if (value.is_number_integer()) values_[key] = value.get<int>();
    else if (value.is_number_float()) values_[key] = value.get<float>();
    else if (value.is_string()) values_[key] = value.get<std::string>();
    else return MoveAside("the value of \"" + key + "\" is neither a number nor a text");
  }
}

void FilePrefStore::MoveAside(const std::string& why) {
  values_.clear();
  auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
  fs::path aside = path_;
  aside += ".damaged-" + std::to_string(stamp);
  std::error_code ec;
  fs::rename(path_, aside, ec);
  Debug::LogError("preferences: " + path_.string() + " is damaged (" + why + "); moved to " +
                  aside.string() + ", starting from defaults");
}

bool FilePrefStore::Flush() {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& [key, value] : values_) {
    std::visit([&](const auto& v) { json[key] = v; }, value);
  }
  std::error_code ec;
  fs::create_directories(path_.parent_path(), ec);
  fs::path temp = path_;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << json.dump(2) << '\n';
    out.flush();
    if (!out) {
      Debug::LogError("preferences: cannot write " + temp.string());
      return false;
    }
  }
  fs::rename(temp, path_, ec);
  if (ec) Debug::LogError("preferences: cannot replace " + path_.string() + ": " + ec.message());
  return !ec;
}

}  // namespace sv
