#include "platform/prefs/Prefs.h"

namespace sv {
namespace {

std::unique_ptr<PrefStore>& Current() {
  static std::unique_ptr<PrefStore> store = std::make_unique<PrefStore>();
  return store;
}

template <class T>
T Get(const std::string& key, T fallback) {
  const PrefValue* value = Current()->Find(key);
  if (!value) return fallback;
  const T* typed = std::get_if<T>(value);
  return typed ? *typed : fallback;
}

}  // namespace

int Prefs::GetInt(const std::string& key, int fallback) { return Get(key, fallback); }
float Prefs::GetFloat(const std::string& key, float fallback) { return Get(key, fallback); }
std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
  return Get(key, fallback);
}
void Prefs::SetInt(const std::string& key, int value) { Current()->Set(key, value); }
void Prefs::SetFloat(const std::string& key, float value) { Current()->Set(key, value); }
void Prefs::SetString(const std::string& key, const std::string& value) {
  Current()->Set(key, value);
}
std::filesystem::path Prefs::DataFolder() { return Current()->Folder(); }
bool Prefs::HasKey(const std::string& key) { return Current()->Has(key); }
void Prefs::DeleteKey(const std::string& key) { Current()->Delete(key); }
void Prefs::DeleteAll() { Current()->DeleteAll(); }
bool Prefs::Save() { return Current()->Flush(); }
bool Prefs::Checkpoint() { return Current()->Checkpoint(); }

PrefStore& Prefs::Store() { return *Current(); }

void Prefs::Use(std::unique_ptr<PrefStore> store) {
  Current()->Flush();
  Current() = store ? std::move(store) : std::make_unique<PrefStore>();
}

}  // namespace sv
