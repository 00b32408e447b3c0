/*
 * Passes calls in both directions between the game and an attached host activity. Outgoing calls
 * go straight to the activity and return its answer in the same call. Incoming ones are queued by
 * Send under a lock, taken out by PointerEvents, and matched by Deliver to a component in the
 * current application's receiver table. The activity and the queue are static, so Attach and Send
 * work with no application, whereas registering a receiver then does nothing.
 */
#include "platform/services/HostBridge.h"

#include <mutex>
#include <tuple>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"

namespace sv {

const SystemCatalogue::Registration<HostBridge> kRegistrationHostBridge;
namespace {

using Message = std::tuple<std::string, std::string, std::string>;

struct Shared {
  std::shared_ptr<HostActivity> activity;
  std::mutex mutex;
  // Messages in order of arrival, guarded by `mutex`; those sent while no application exists wait
  // here until a bridge runs PointerEvents.
  std::vector<Message> inbox;
};

Shared& S() {
  static Shared shared;
  return shared;
}

HostBridge* Current() {
  Application* app = Application::Current();
  return app ? &app->System<HostBridge>() : nullptr;
}

}  // namespace

void HostBridge::Attach(std::shared_ptr<HostActivity> activity) { S().activity = std::move(activity); }
void HostBridge::Detach() { S().activity.reset(); }
bool HostBridge::attached() { return S().activity != nullptr; }

void HostBridge::Call(const std::string& method, const HostActivity::Arguments& arguments) {
  if (auto& host = S().activity) host->Call(method, arguments);
}

bool HostBridge::CallBool(const std::string& method, const HostActivity::Arguments& arguments) {
  auto& host = S().activity;
  return host ? host->CallBool(method, arguments) : false;
}

int HostBridge::CallInt(const std::string& method, const HostActivity::Arguments& arguments) {
  auto& host = S().activity;
  return host ? host->CallInt(method, arguments) : 0;
}

int64_t HostBridge::CallLong(const std::string& method, const HostActivity::Arguments& arguments) {
  auto& host = S().activity;
  return host ? host->CallLong(method, arguments) : -1;
}

std::string HostBridge::CallString(const std::string& method,
                                   const HostActivity::Arguments& arguments) {
  auto& host = S().activity;
  return host ? host->CallString(method, arguments) : std::string();
}

void HostBridge::AddReceiver(Component& receiver, std::string name) {
  if (name.empty()) name = receiver.gameObject()->name();
  if (HostBridge* bridge = Current()) bridge->receivers_[std::move(name)] = &receiver;
}

void HostBridge::RemoveReceiver(const std::string& name) {
  if (HostBridge* bridge = Current()) bridge->receivers_.erase(name);
}

void HostBridge::Send(const std::string& receiver, const std::string& method,
                      const std::string& text) {
  std::lock_guard lock(S().mutex);
  S().inbox.emplace_back(receiver, method, text);
}

void HostBridge::PointerEvents() {
  std::vector<Message> due;
  {
    // The lock covers only the swap. A receiver that calls Send during delivery would otherwise
    // lock the same non-recursive mutex twice; as it is, its message goes into the emptied inbox
    // and waits for the next run.
    std::lock_guard lock(S().mutex);
    due.swap(S().inbox);
  }
  for (const auto& [receiver, method, text] : due) Deliver(receiver, method, text);
}

void HostBridge::Deliver(const std::string& receiver, const std::string& method,
                         const std::string& text) {
  // Looked up afresh for each message, so a receiver removed by an earlier message of the same
  // batch is no longer reached.
  auto found = receivers_.find(receiver);
  Component* target = found == receivers_.end() ? nullptr : found->second.get();
  if (!target) {
    Debug::LogWarning("Host: no receiver '" + receiver + "' for " + method + "; skipped");
    return;
  }
  if (!target->CallMethod(method, text)) {
    Debug::LogWarning("Host: receiver '" + receiver + "' has no method " + method +
                      "; skipped");
  }
}

}  // namespace sv
