#pragma once
#include <optional>
#include <string>
#include <vector>

#include "kits/helpers/HelperLog.h"

namespace kits {

// A first-in-first-out queue in a fixed ring of `len` slots. A push into a full queue and a pop
// or read of an empty one are refused (false or nothing) with a warning, never overwrite.
template <typename T>
class MyQueue {
 public:
  explicit MyQueue(int num) : arry(num > 0 ? num : 0), len(num > 0 ? num : 0) {}

  bool push(T item) {
    if (size == len) return Refuse("push into a full queue");
    arry[end] = std::move(item);
    end = Next(end);
    ++size;
    return true;
  }

  bool pop() {
    if (isEmpty()) return Refuse("pop from an empty queue");
    start = Next(start);
    --size;
    return true;
  }

  std::optional<T> top() const {
    if (isEmpty()) {
      Refuse("top of an empty queue");
      return std::nullopt;
    }
    return arry[start];
  }

  bool isEmpty() const { return size == 0; }
  int Size() const { return size; }
  int Start() const { return start; }
  int End() const { return end; }

 private:
  int Next(int index) const { return index + 1 == len ? 0 : index + 1; }
  static bool Refuse(const char* what) {
    LogHelperWarning(std::string("MyQueue: ") + what + " refused");
    return false;
  }

  std::vector<T> arry;
  int start = 0;
  int end = 0;
  int size = 0;
  int len;
};

}  // namespace kits
