#pragma once
#include <map>
#include <string>
#include <variant>

namespace sv {

using PrefValue = std::variant<int, float, std::string>;

// Typed values by key. The base keeps them in memory; FilePrefStore adds a file behind it.
class PrefStore {
 public:
  virtual ~PrefStore() = default;

  const PrefValue* Find(const std::string& key) const;
  void Set(const std::string& key, PrefValue value);
  bool Has(const std::string& key) const { return values_.count(key) > 0; }
  void Delete(const std::string& key) { values_.erase(key); }
  void DeleteAll() { values_.clear(); }
  const std::map<std::string, PrefValue>& Values() const { return values_; }

  // Writes the values to wherever the store keeps them; the memory store keeps nothing else.
  virtual bool Flush() { return true; }

 protected:
  std::map<std::string, PrefValue> values_;
};

}  // namespace sv
