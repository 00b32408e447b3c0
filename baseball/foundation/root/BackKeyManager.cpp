/*
 * Routes a released back key to the top open dialog or to the scene's own back action.
 * CheckBackKey picks the handler by scene name, and with dialogs open the handler passes on to
 * ProcessPopups. That looks up the dialog's class in a fixed table and either closes it or calls
 * the named method. AddToStack keeps the stack sorted by distance from the reference camera, so
 * its last entry is the one that answers. Init must run before dialogs are added.
 */
#include "baseball/foundation/root/BackKeyManager.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "baseball/foundation/root/AudioManager.h"
#include "baseball/foundation/root/BackKeyDialog.h"
#include "baseball/foundation/root/ClickGate.h"
#include "baseball/foundation/root/Platform.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"

namespace baseball {
namespace {

constexpr std::string_view kClose = "Close";

// The operation that answers the back key, by dialog class; kClose is the dialog's own close.
// A dialog class without a row ignores the key while it is on top.
const std::map<std::string_view, std::string_view>& Answers() {
  // Built on the first call. The keys and values are views of string literals, so they stay valid
  // for the whole run.
  static const std::map<std::string_view, std::string_view> answers = {
      {"DialogBatterInfo", "HitAction"},  {"DialogChange", "BackAction"},
      {"DialogPause", "ResumeAction"},    {"DialogPitcherInfo", "ThrowAction"},
      {"DialogDailyTask", kClose},        {"DialogDraftSpin", kClose},
      {"DialogField", "CloseAction"},     {"DialogFieldLevel", kClose},
      {"DialogGetLevelUp", kClose},       {"DialogGetPlayer", kClose},
      {"DialogPlayerInfo", kClose},       {"DialogRequest", kClose},
      {"DialogResult", kClose},           {"DialogRules", kClose},
      {"DialogSeasonRank", kClose},       {"DialogSwapPlayer", kClose},
      {"DialogTeamManager", kClose},      {"DialogSetting", "CloseAction"},
      {"DialogExitGame", "NoAction"},     {"DialogLose", kClose},
      {"DialogVideoReward", kClose},
  };
  return answers;
}

// Gives the first component that derives from BackKeyDialog, or null.
BackKeyDialog* DialogOf(const sv::GameObject& obj) {
  for (const auto& component : obj.components()) {
    if (auto* dialog = dynamic_cast<BackKeyDialog*>(component.get())) return dialog;
  }
  return nullptr;
}

std::string TypeOf(const sv::GameObject& obj) {
  const BackKeyDialog* dialog = DialogOf(obj);
  return dialog ? dialog->ClassName() : std::string();
}

const std::string& ActiveSceneName() { return sv::SceneManager::GetActiveScene().name(); }

}  // namespace

void BackKeyManager::Init() {
  if (!_instance) _instance = std::make_unique<BackKeyManager>();
}

void BackKeyManager::AddToStack(sv::GameObject* obj) {
  BackKeyManager* self = Instance();
  if (!self || !obj || self->Find(obj)) return;
  auto& stack = self->_stack;
  float depth = self->CalcDistBetween(obj);
  // Without a camera the entry count stands in for distance: the third dialog gets depth 3, so
  // dialogs stack in order of opening.
  if (depth == -1) depth = static_cast<float>(stack.size() + 1);
  PopupStruct entry(obj, TypeOf(*obj), depth);
  // Equal depth also takes this path, so the newer of two dialogs at the same depth ends on top.
  if (stack.empty() || !(stack.back()._depth > depth)) {
    stack.push_back(std::move(entry));
    return;
  }
  // Searches down from the top for the nearest entry that is not deeper; base() then points just
  // above it. Adding depth 5 to 2, 5, 9 gives 2, 5, new 5, 9. If all are deeper, the entry goes to
  // the bottom.
  const auto above = std::find_if(stack.rbegin(), stack.rend(),
                                  [depth](const PopupStruct& p) { return p._depth <= depth; });
  stack.insert(above.base(), std::move(entry));
  sv::Debug::LogDebug("BackKeyManager: stack size " + std::to_string(stack.size()));
  for (size_t i = 0; i < stack.size(); ++i) {
    sv::Debug::LogDebug("BackKeyManager: " + std::to_string(i) + " depth " +
                        std::to_string(stack[i]._depth));
  }
}

bool BackKeyManager::Find(const sv::GameObject* obj) const {
  return std::any_of(_stack.begin(), _stack.end(),
                     [obj](const PopupStruct& p) { return p._obj.get() == obj; });
}

void BackKeyManager::RemoveFromStack(const sv::GameObject* obj) {
  const auto it = std::find_if(_stack.begin(), _stack.end(),
                               [obj](const PopupStruct& p) { return p._obj.get() == obj; });
  if (it != _stack.end()) _stack.erase(it);
}

const BackKeyManager::PopupStruct* BackKeyManager::PopFromStack() const {
  // Points into the vector, so any change to the stack makes it invalid.
  return _stack.empty() ? nullptr : &_stack.back();
}

void BackKeyManager::PopAllFromStack() { _stack.clear(); }

void BackKeyManager::SetUIReferenceCamera(sv::GameObject* cam) { UIRefCam = cam; }

float BackKeyManager::CalcDistBetween(const sv::GameObject* popup) const {
  // A real distance is never negative, so -1 can't be mistaken for one.
  if (!UIRefCam || !popup) return -1;
  const sv::Vector3 between = popup->transform()->position() - UIRefCam->transform()->position();
  return between.magnitude();
}

void BackKeyManager::CheckBackKey() {
  if (!sv::Input::GetKeyUp(sv::KeyCode::Escape)) return;
  // Hiding the advert uses up the key press, so the dialog below doesn't react to it as well.
  if (Platform::IsFullScreenSmallShowing()) {
    Platform::HideFullScreenSmall();
    return;
  }
  if (ActiveSceneName() == "main") {
    BackClickInMain();
  } else if (ActiveSceneName() == "menu") {
    BackClickInMenu();
  }
}

void BackKeyManager::SetClickGate(sv::Component* screen) { _gate = screen; }

// Null when no gate is set or the component is not a ClickGate; both leave clicks unlimited.
ClickGate* BackKeyManager::Gate() const { return dynamic_cast<ClickGate*>(_gate.get()); }

void BackKeyManager::BackClickInMenu() {
  if (_stack.empty()) {
    menuBack.Raise();
    return;
  }
  // The sound plays for any press with a dialog open, even if the dialog's class has no answer.
  if (AudioManager::instance) AudioManager::instance->PlaySound(SoundIds::ButtonBack);
  ProcessPopups();
}

void BackKeyManager::BackClickInMain() {
  if (_stack.empty()) {
    matchBack.Raise();
    return;
  }
  ClickGate* gate = Gate();
  // A gate that refuses the click drops the key press. It is asked only for dialogs; with an empty
  // stack matchBack is raised without it.
  if (!gate || gate->ProposeClick(nullptr)) ProcessPopups();
}

void BackKeyManager::ProcessPopups() {
  const PopupStruct* top = PopFromStack();
  if (!top) {
    SceneBackAction();
    return;
  }
  sv::GameObject* obj = top->_obj.get();
  // Copied because closing the dialog may change the stack and invalidate top, while the name is
  // still needed for the error below.
  const std::string type = top->_type;
  if (!obj) {
    // Destroyed without closing: it can never answer, so it leaves the stack.
    sv::Debug::LogWarning("BackKeyManager: the top dialog " + type + " is gone; it is dropped");
    _stack.pop_back();
    return;
  }
  const auto answer = Answers().find(type);
  if (answer == Answers().end()) return;
  const auto& components = obj->components();
  // Looks for the component recorded when the dialog was added: the class name must match and it
  // must be a BackKeyDialog.
  const auto found = std::find_if(components.begin(), components.end(), [&](const auto& c) {
    return c->ClassName() == type && dynamic_cast<BackKeyDialog*>(c.get());
  });
  if (found == components.end()) return;
  auto* dialog = dynamic_cast<BackKeyDialog*>(found->get());
  // Neither branch removes the entry; the dialog leaves the stack itself through RemoveFromStack.
  if (answer->second == kClose) {
    dialog->Close();
  } else if (!dialog->CallMethod(answer->second)) {
    sv::Debug::LogError("BackKeyManager: " + type + "." + std::string(answer->second) +
                        " does not exist");
  }
}

// Serves direct calls of ProcessPopups with an empty stack; the two BackClick methods handle that
// case before calling it.
void BackKeyManager::SceneBackAction() {
  if (ActiveSceneName() == "main") matchBack.Raise();
  else if (ActiveSceneName() == "menu") menuBack.Raise();
}

}  // namespace baseball
