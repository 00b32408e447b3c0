/*
 * Runs a callback after a delay by giving it a scene object of its own and a named Invoke. A
 * static list groups the waiting runners by owner, so that they can be counted or cancelled
 * together. A runner takes itself off the list once its task is done.
 */
#include "sports/soccer/RunAfter.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace soccer {

std::vector<RunAfter::Group>& RunAfter::Groups() {
  static std::vector<Group> groups;
  return groups;
}

RunAfter::Group* RunAfter::GroupOf(const sv::Object& owner) {
  auto& groups = Groups();
  // Owners are matched by identity. The pointer returned goes stale when the list of groups grows
  // or shrinks.
  auto it = std::find_if(groups.begin(), groups.end(),
                         [&](const Group& g) { return g.owner.get() == &owner; });
  return it == groups.end() ? nullptr : &*it;
}

void RunAfter::DropGoneOwners() {
  std::erase_if(Groups(), [](Group& group) {
    // An empty reference means the owner is gone, so its remaining runners are destroyed along
    // with the group.
    if (group.owner) return false;
    for (auto& task : group.tasks) {
      if (task) sv::Object::Destroy(task->gameObject());
    }
    return true;
  });
}

void RunAfter::runAfter(sv::Object& owner, std::function<void()> task, float time) {
  // Cleaning up comes before the lookup, because erasing groups would invalidate a pointer into
  // the list.
  DropGoneOwners();
  auto& runner = *sv::GameObject::Create("RunAfter")->AddComponent<RunAfter>();
  runner._owner = &owner;
  runner._task = std::move(task);
  Group* group = GroupOf(owner);
  if (!group) group = &Groups().emplace_back(Group{&owner, {}});
  group->tasks.emplace_back(&runner);
  // The delay finds its target by name, so "_runTask" must stay in the method table.
  runner.Invoke("_runTask", time);
}

void RunAfter::_runTask() {
  if (_task) _task();
  // The group is looked up only after the task has run, as the task may itself schedule or remove
  // tasks and so change the list.
  if (Group* group = _owner ? GroupOf(*_owner) : nullptr) {
    std::erase_if(group->tasks, [this](const sv::Ref<RunAfter>& t) { return t.get() == this; });
  }
  CancelInvoke();
  sv::Object::Destroy(gameObject());
}

void RunAfter::removeTasks(const sv::Object& owner) {
  DropGoneOwners();
  Group* group = GroupOf(owner);
  if (!group) return;
  for (auto& task : group->tasks) {
    if (!task) continue;
    // Cancelling first stops the call itself, without relying on when the object is destroyed.
    task->CancelInvoke();
    sv::Object::Destroy(task->gameObject());
  }
  group->tasks.clear();
}

size_t RunAfter::pending(const sv::Object& owner) {
  const Group* group = GroupOf(owner);
  if (!group) return 0;
  // Runners destroyed elsewhere leave empty references, which are not counted.
  return static_cast<size_t>(std::count_if(group->tasks.begin(), group->tasks.end(),
                                           [](const sv::Ref<RunAfter>& t) { return bool(t); }));
}

const sv::MethodTable& RunAfter::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<RunAfter>().Add("_runTask", &RunAfter::_runTask);
  return table;
}

}  // namespace soccer
