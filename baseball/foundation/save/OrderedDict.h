#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace baseball {

// A dictionary with text keys that keeps its entries in insertion order: the save writes a
// dictionary in the order it enumerates, and some rules walk it in that order ("the first player
// who started"). The maps are small (a few dozen keys), so a linear search is enough.
template <class V>
class OrderedDict {
 public:
  using Entry = std::pair<std::string, V>;

  const V* Find(std::string_view key) const {
    auto it = Locate(key);
    return it == entries_.end() ? nullptr : &it->second;
  }
  V* Find(std::string_view key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  // The value under the key, added (value-initialised) at the end when absent.
  V& operator[](std::string_view key) {
    if (V* found = Find(key)) return *found;
    return entries_.emplace_back(std::string(key), V{}).second;
  }
  void Set(std::string_view key, V value) { (*this)[key] = std::move(value); }

  bool Remove(std::string_view key) {
    auto it = Locate(key);
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
  }
  void Clear() { entries_.clear(); }

  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const Entry& e : entries_) keys.push_back(e.first);
    return keys;
  }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }

 private:
  typename std::vector<Entry>::const_iterator Locate(std::string_view key) const {
    return std::find_if(entries_.begin(), entries_.end(),
                        [key](const Entry& e) { return e.first == key; });
  }

  std::vector<Entry> entries_;
};

}  // namespace baseball
