/*
 * Keeps two lists of shared pointers, free and in use, and moves objects between them, resetting
 * them on both ways. Set NewObject or NewObjectById before the first Init or Obtain, since filling
 * the pool is what calls them.
 */
#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "kits/helpers/IPoolable.h"

namespace kits {

// Hands out pooled objects last in, first out, and makes addSize more whenever it runs dry.
template <typename T>
class ObjectPool {
 public:
  using Item = std::shared_ptr<T>;

  ObjectPool(int initSize = 20, int addSize = 10) : initSize(initSize), addSize(addSize) {}

  void Init(int poolId) {
    id = poolId;
    Init();
  }
  void Init() { InitSize(initSize); }

  void InitSize(int size) {
    for (int i = 0; i < size; ++i) objects.push_back(Make());
  }

  Item Obtain() {
    if (objects.empty()) InitSize(addSize);
    // Still empty when addSize is 0 or less, so callers can get null.
    if (objects.empty()) return nullptr;
    Item item = objects.back();
    objects.pop_back();
    item->IReset();
    usedObjects.push_back(item);
    return item;
  }

  void Free(const Item& item) {
    if (!item) return;
    item->IReset();
    // The search keeps an object freed twice from being listed twice and later handed to two
    // users.
    if (std::find(objects.begin(), objects.end(), item) == objects.end()) objects.push_back(item);
    std::erase(usedObjects, item);
  }

  void FreeAll() {
    // Loops over a copy because Free erases from usedObjects, which would invalidate the
    // iteration.
    const std::vector<Item> used = usedObjects;
    for (const Item& item : used) Free(item);
  }

  void ResetAll() {
    for (const Item& item : objects) item->IReset();
  }

  void DestoryAll() {
    // Objects still handed out get IDestory as well, though their holders' pointers keep them in
    // memory.
    objects.insert(objects.end(), usedObjects.begin(), usedObjects.end());
    for (const Item& item : objects) item->IDestory();
    objects.clear();
    usedObjects.clear();
  }

  int FreeSize() const { return static_cast<int>(objects.size()); }
  int UsedSize() const { return static_cast<int>(usedObjects.size()); }

  int initSize;
  int addSize;
  std::function<Item()> NewObject;
  std::function<Item(int)> NewObjectById;
  int id = 0;

 private:
  Item Make() const {
    if (NewObject) return NewObject();
    if (NewObjectById) return NewObjectById(id);
    return std::make_shared<T>();
  }

  std::vector<Item> objects;
  std::vector<Item> usedObjects;
};

}  // namespace kits
