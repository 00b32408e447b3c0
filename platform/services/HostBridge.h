#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/services/HostActivity.h"

namespace sv {

// The way to the host activity and back. Out: calls by method name through the attached
// handle; without one (the normal case here: nothing attaches a host) every query answers its
// default (false, 0, -1, empty text) and every command is skipped. In: the host calls back a
// receiver by name with a method name and a text; the call waits for the main thread and
// reaches only receivers the game registered, and only methods they list by name.
class HostBridge : public EngineSystem {
 public:
  static constexpr SystemSlot kSlot = SystemSlot::HostBridge;
  static void Attach(std::shared_ptr<HostActivity> activity);
  static void Detach();
  static bool attached();

  static void Call(const std::string& method, const HostActivity::Arguments& arguments = {});
  static bool CallBool(const std::string& method, const HostActivity::Arguments& arguments = {});
  static int CallInt(const std::string& method, const HostActivity::Arguments& arguments = {});
  static int64_t CallLong(const std::string& method,
                          const HostActivity::Arguments& arguments = {});
  static std::string CallString(const std::string& method,
                                const HostActivity::Arguments& arguments = {});

  // Registers a component to take host callbacks addressed to `name` (its object's name when
  // empty). A later registration under the same name replaces the earlier one.
  static void AddReceiver(Component& receiver, std::string name = {});
  static void RemoveReceiver(const std::string& name);
  // What the host calls, from any thread; delivered at the start of the next frame.
  static void Send(const std::string& receiver, const std::string& method,
                   const std::string& text);

  void PointerEvents() override;

 private:
  void Deliver(const std::string& receiver, const std::string& method, const std::string& text);

  std::map<std::string, Ref<Component>, std::less<>> receivers_;
};

}  // namespace sv
