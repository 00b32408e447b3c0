#include "baseball/foundation/save/SaveSlot.h"

#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"

namespace baseball {

std::string SaveSlot::Text(const std::string& key) { return sv::Prefs::GetString(key); }

void SaveSlot::Put(const std::string& key, const std::string& text) {
  sv::Prefs::SetString(key, text);
}

void SaveSlot::KeepDamaged(const std::string& key, const std::string& text,
                           const std::string& why) {
  const std::string backup = DamagedKey(key);
  sv::Prefs::SetString(backup, text);
  sv::Debug::LogError("Saved record \"" + key + "\" cannot be read (" + why +
                      "); it starts new and the old text is kept under \"" + backup + "\"");
}

}  // namespace baseball
