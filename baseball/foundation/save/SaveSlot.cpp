/*
 * Moves record text between the preference store and the records, and deals with text that will
 * not load. Damaged text is first stored under a backup key, and the log then names that key.
 */
#include "baseball/foundation/save/SaveSlot.h"

#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"

namespace baseball {

std::string SaveSlot::Text(const std::string& key) {
  const sv::PrefValue* value = sv::Prefs::Store().Find(key);
  // A missing key takes this path as well, so GetString answers for both.
  if (!value || std::holds_alternative<std::string>(*value)) return sv::Prefs::GetString(key);
  // A number where a record should be: the record starts new and the number is kept.
  KeepDamaged(key, sv::PrefStore::Text(*value), "it holds a number, not a text");
  // Deleted only after KeepDamaged has taken the number. With the key gone, the next load finds
  // nothing to report again.
  sv::Prefs::DeleteKey(key);
  return {};
}

void SaveSlot::Put(const std::string& key, const std::string& text) {
  sv::Prefs::SetString(key, text);
}

std::string SaveSlot::DamagedKey(const std::string& key, int number) {
  return sv::PrefStore::DamagedKey(key, number);
}

void SaveSlot::KeepDamaged(const std::string& key, const std::string& text,
                           const std::string& why) {
  const std::string backup = sv::Prefs::Store().KeepDamaged(key, text);
  sv::Debug::LogError("Saved record \"" + key + "\" cannot be read (" + why +
                      "); it starts new and the old text is kept under \"" + backup + "\"");
}

void SaveSlot::ReportMember(const std::string& key, const std::string& fault) {
  sv::Debug::LogError("Saved record \"" + key + "\": member " + fault +
                      "; it keeps its default value and the rest of the record loads");
}

}  // namespace baseball
