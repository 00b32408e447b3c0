#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class GameObject;
class Text;
class Transform;
}  // namespace sv

namespace archery {

// The skill-level menu's read-out: a ray from the camera through the crosshair picks one of the
// six skill cubes ("Cube1" ... "Cube6") and the panel describes that level; any other object
// hides the panel, and nothing hit leaves it as it is.
class levelInfo : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "levelInfo";
  static constexpr float kReach = 40;
  struct Skill {
    const char* level;
    const char* title;
    const char* wind;
    const char* windChange;
    const char* crosshair;
  };
  // The six skill levels, from the first.
  static const Skill kSkills[6];
  static constexpr const char* kWindDisplay = "Wind display: strength & direction";

  sv::Ref<sv::Transform> crossHair;
  sv::Ref<sv::GameObject> levelInf;
  sv::Ref<sv::Text> Level, LevelDesc, Wind, WindChange, WindDisplay, crossH;

  void Update() override;
  // The skill level (1 to 6) of an object named "Cube1" ... "Cube6", else 0.
  static int SkillOf(std::string_view name);

 private:
  void Describe(const Skill& skill);
};

}  // namespace archery
