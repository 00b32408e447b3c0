/*
 * Keeps one table of component class records for the whole program, filled as ComponentClass::Of
 * first meets each class. Callers hold references to the records, so none is ever moved or
 * removed.
 */
#include "platform/core/ComponentClass.h"

#include <deque>
#include <map>

#include "platform/log/Debug.h"

namespace sv {
namespace {

struct Registry {
  std::deque<ComponentClass> records;  // a deque keeps every record where it is
  std::map<std::string, const ComponentClass*, std::less<>> byName;
};

Registry& Classes() {
  static Registry registry;
  return registry;
}

}  // namespace

const ComponentClass& ComponentClass::Register(std::string_view name, std::type_index type,
                                               bool hearsStays, bool hearsContacts) {
  Registry& registry = Classes();
  auto found = registry.byName.find(name);
  if (found != registry.byName.end() && found->second->type != type) {
    Debug::LogError("Two component classes are named " + std::string(name) +
                    ": give each its own kClassName");
  }
  const ComponentClass& record =
      registry.records.emplace_back(ComponentClass{std::string(name), type, hearsStays, hearsContacts});
  // emplace leaves a taken name alone: when two types share one, the look-up keeps the first,
  // while the second still gets its own record.
  registry.byName.emplace(record.name, &record);
  return record;
}

}  // namespace sv
