#pragma once
#include "platform/prefs/PrefStore.h"

namespace baseball::testing {

// An in-memory store that counts its flushes: every StoreManager.Save flushes once.
class CountingStore : public sv::PrefStore {
 public:
  explicit CountingStore(int* flushes) : flushes_(flushes) {}
  bool Flush() override {
    ++*flushes_;
    return true;
  }

 private:
  int* flushes_;
};

}  // namespace baseball::testing
