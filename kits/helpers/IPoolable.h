#pragma once

namespace kits {

// An object an ObjectPool can hand out again.
class IPoolable {
 public:
  virtual ~IPoolable() = default;
  // Back to the state of a new object.
  virtual void IReset() = 0;
  // Released for good.
  virtual void IDestory() = 0;
};

}  // namespace kits
