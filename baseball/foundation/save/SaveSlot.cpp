#include "baseball/foundation/save/SaveSlot.h"

#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"

namespace baseball {

std::string SaveSlot::Text(const std::string& key) { return sv::Prefs::GetString(key); }

void SaveSlot::Put(const std::string& key, const std::string& text) {
  sv::Prefs::SetString(key, text);
}

std::string SaveSlot::DamagedKey(const std::string& key, int number) {
  return key + ".damaged" + (number == 1 ? "" : "." + std::to_string(number));
}

void SaveSlot::KeepDamaged(const std::string& key, const std::string& text,
                           const std::string& why) {
  int number = 1;
  while (sv::Prefs::HasKey(DamagedKey(key, number)) &&
         sv::Prefs::GetString(DamagedKey(key, number)) != text) {
    ++number;
  }
  const std::string backup = DamagedKey(key, number);
  sv::Prefs::SetString(backup, text);
  sv::Debug::LogError("Saved record \"" + key + "\" cannot be read (" + why +
                      "); it starts new and the old text is kept under \"" + backup + "\"");
}

void SaveSlot::ReportMember(const std::string& key, const std::string& fault) {
  sv::Debug::LogError("Saved record \"" + key + "\": member " + fault +
                      "; it keeps its default value and the rest of the record loads");
}

}  // namespace baseball
