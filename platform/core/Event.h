#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace sv {

// A multicast event. Handlers added during a raise wait for the next raise; handlers removed
// during a raise are not called. Subscribe in OnEnable, unsubscribe in OnDisable.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // The key identifies the subscriber (usually `this`); one key may hold one handler.
  void Subscribe(const void* key, Handler handler) {
    Unsubscribe(key);
    entries_.push_back(std::make_shared<Entry>(Entry{key, std::move(handler), true}));
  }
  void Unsubscribe(const void* key) {
    std::erase_if(entries_, [key](const auto& e) {
      if (e->key != key) return false;
      e->live = false;
      return true;
    });
  }
  void Raise(Args... args) const {
    auto snapshot = entries_;
    for (const auto& entry : snapshot) {
      if (entry->live) entry->handler(args...);
    }
  }
  void Clear() {
    for (auto& e : entries_) e->live = false;
    entries_.clear();
  }
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    const void* key;
    Handler handler;
    bool live;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace sv
