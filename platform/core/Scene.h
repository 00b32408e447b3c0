#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sv {

class GameObject;
class Scene;

enum class Orientation { Portrait, Landscape };

// A registered scene: its build index, name, the window shape it wants and the builder that
// makes its objects, settings and bindings.
struct SceneInfo {
  int buildIndex = -1;
  std::string name;
  std::function<void(Scene&)> build;
  Orientation orientation = Orientation::Portrait;
};

// The objects of one loaded scene (or of the persistent set), in creation order.
class Scene {
 public:
  Scene(int buildIndex, std::string name);
  ~Scene();

  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }

  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class World;
  int buildIndex_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace sv
