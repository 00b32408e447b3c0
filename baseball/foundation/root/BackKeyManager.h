#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace baseball {

class ClickGate;

// The Android back key in the baseball scenes. Keeps the open dialogs on a stack (each dialog
// adds itself when it wakes and leaves once its dismiss has finished). On a release of the key
// it hides a small full-screen advert if one shows; otherwise in "menu" it answers the top
// dialog or steps back a menu, in "main" it answers the top dialog or opens the pause dialog;
// in any other scene it does nothing.
class BackKeyManager {
 public:
  struct PopupStruct {
    PopupStruct(sv::GameObject* obj, std::string type, float depth)
        : _depth(depth), _obj(obj), _type(std::move(type)) {}
    float _depth;                  // the stack is in ascending depth, the top last
    sv::Ref<sv::GameObject> _obj;  // the dialog's object
    std::string _type;             // class name of its dialog component; empty without one
  };

  // Makes the one instance (empty stack); nothing when it exists.
  static void Init();
  static BackKeyManager* Instance() { return _instance.get(); }

  // Puts a dialog's object on the stack unless it is on it already; nothing before Init.
  static void AddToStack(sv::GameObject* obj);
  bool Find(const sv::GameObject* obj) const;
  // Removes the lowest entry of the object; nothing when it has none.
  void RemoveFromStack(const sv::GameObject* obj);
  // The top entry, left on the stack; none when the stack is empty.
  const PopupStruct* PopFromStack() const;
  void PopAllFromStack();
  void SetUIReferenceCamera(sv::GameObject* cam);
  // The distance from the reference camera; -1 without one.
  float CalcDistBetween(const sv::GameObject* popup) const;

  // The per-frame poll: acts in the frame the back key (Escape) is released.
  void CheckBackKey();
  // The back action of "menu", also the shell's top-bar back button.
  void BackClickInMenu();
  void BackClickInMain();
  // Answers the top dialog by its class name.
  void ProcessPopups();

  const std::vector<PopupStruct>& Stack() const { return _stack; }

  // The scene's own back action with no dialog open: the shell manager answers menuBack
  // (BackPressed), the match's manager matchBack (ShowPause); each subscribes while enabled.
  sv::Event<> menuBack;
  sv::Event<> matchBack;
  // The in-match screen (UIPlaying) sets itself as the gate while enabled; without one nothing
  // limits the back key's clicks.
  void SetClickGate(sv::Component* screen);

 private:
  // The scene's own back action, as with no dialog open.
  void SceneBackAction();

  static inline std::unique_ptr<BackKeyManager> _instance;
  ClickGate* Gate() const;

  std::vector<PopupStruct> _stack;
  sv::Ref<sv::GameObject> UIRefCam;
  sv::Ref<sv::Component> _gate;
};

}  // namespace baseball
