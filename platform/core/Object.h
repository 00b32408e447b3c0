#pragma once
#include <memory>
#include <string>

namespace sv {

class Object;
class GameObject;

// The liveness cell every Ref shares with its target: `target` turns null when the target dies.
struct ObjectHandle {
  Object* target;
};

// Base of everything that lives in a scene: game objects and their components.
class Object {
 public:
  explicit Object(std::string name = {});
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int GetInstanceID() const { return id_; }
  const std::shared_ptr<ObjectHandle>& handle() const { return handle_; }

  // Destroys a game object (with its children) or a component at the end of the frame, or
  // after `delay` seconds of scaled time.
  static void Destroy(Object* object, float delay = 0);
  // Keeps a root game object (and its children) alive across scene loads.
  static void DontDestroyOnLoad(Object* object);

 private:
  std::string name_;
  int id_;
  std::shared_ptr<ObjectHandle> handle_;
};

}  // namespace sv
