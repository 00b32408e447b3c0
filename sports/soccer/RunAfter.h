#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace soccer {

// A task run after a delay, on a scene object of its own, grouped by the object that asked for
// it so that object can cancel all of its pending tasks at once. Groups of owners that are gone
// are dropped with their tasks.
class RunAfter : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "RunAfter";

  static void runAfter(sv::Object& owner, std::function<void()> task, float time);
  static void removeTasks(const sv::Object& owner);
  // Pending tasks of `owner` (0 for an owner with none).
  static size_t pending(const sv::Object& owner);

  const sv::MethodTable& Methods() const override;

 private:
  struct Group {
    sv::Ref<sv::Object> owner;
    std::vector<sv::Ref<RunAfter>> tasks;
  };
  static std::vector<Group>& Groups();
  static Group* GroupOf(const sv::Object& owner);
  static void DropGoneOwners();
  void _runTask();

  sv::Ref<sv::Object> _owner;
  std::function<void()> _task;
};

}  // namespace soccer
