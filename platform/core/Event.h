#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Object.h"

namespace sv {

// A multicast event. Handlers added during a raise wait for the next raise; handlers removed
// during a raise are not called. Subscribe in OnEnable, unsubscribe in OnDisable.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // A scene object subscribes as itself: once it is destroyed its handler is skipped, even if
  // it never unsubscribed. One owner may hold one handler.
  void Subscribe(const Object* owner, Handler handler) {
    Add(owner, owner ? owner->handle() : nullptr, std::move(handler));
  }
  // Any other subscriber is known by a key of its own (usually `this`) and must unsubscribe
  // before it goes.
  void Subscribe(const void* key, Handler handler) { Add(key, nullptr, std::move(handler)); }
  void Unsubscribe(const Object* owner) { Remove(owner); }
  void Unsubscribe(const void* key) { Remove(key); }

  void Raise(Args... args) const {
    auto snapshot = entries_;
    for (const auto& entry : snapshot) {
      if (entry->live && (!entry->owner || entry->owner->target)) entry->handler(args...);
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
    std::shared_ptr<ObjectHandle> owner;
    Handler handler;
    bool live;
  };

  void Add(const void* key, std::shared_ptr<ObjectHandle> owner, Handler handler) {
    Remove(key);
    // Owners destroyed without unsubscribing leave here, so their entries never pile up.
    std::erase_if(entries_, [](const auto& e) { return e->owner && !e->owner->target; });
    entries_.push_back(
        std::make_shared<Entry>(Entry{key, std::move(owner), std::move(handler), true}));
  }
  void Remove(const void* key) {
    std::erase_if(entries_, [key](const auto& e) {
      if (e->key != key) return false;
      e->live = false;
      return true;
    });
  }

  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace sv
