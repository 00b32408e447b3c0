#include "platform/services/AdsSdk.h"

namespace sv {

void AdsSdk::Post(std::function<void()> event) {
  std::lock_guard lock(mutex_);
  posted_.push_back(std::move(event));
}

void AdsSdk::DeliverPosted() {
  std::vector<std::function<void()>> due;
  {
    std::lock_guard lock(mutex_);
    due.swap(posted_);
  }
  // Events a handler posts wait for the next frame.
  for (auto& event : due) event();
}

}  // namespace sv
