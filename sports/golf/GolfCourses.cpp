#include "sports/golf/GolfCourses.h"

#include <string>

#include "hub/ballpump/CasualStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "sports/golf/GolfBallControl.h"

namespace golf {
namespace {

using hub::CasualStage;
using sv::Color;
using sv::PrimitiveType;
using sv::Vector3;

const Color kFairway{0.3f, 0.68f, 0.3f};
const Color kGreen{0.42f, 0.8f, 0.38f};
const Color kRail{0.55f, 0.38f, 0.22f};
constexpr float kRailHeight = 0.16f;
constexpr float kRailWidth = 0.1f;

// A flat strip of grass from `from` to `to` (x and z of two corners), its top at height 0.
void Fairway(sv::Transform& course, float x0, float z0, float x1, float z1, const Color& color) {
  sv::GameObject& strip = CasualStage::Shape(
      PrimitiveType::Cube, "Fairway", &course, {(x0 + x1) / 2, -0.1f, (z0 + z1) / 2},
      {x1 - x0, 0.2f, z1 - z0}, color);
  strip.SetLayer(GolfCourses::kCourseLayer);
  strip.AddComponent<sv::BoxCollider>();
}

// A rail along a straight line from (x0, z0) to (x1, z1).
void Rail(sv::Transform& course, float x0, float z0, float x1, float z1) {
  const bool alongX = z0 == z1;
  const Vector3 size = alongX ? Vector3{x1 - x0 + kRailWidth, kRailHeight, kRailWidth}
                              : Vector3{kRailWidth, kRailHeight, z1 - z0 + kRailWidth};
  sv::GameObject& rail = CasualStage::Shape(PrimitiveType::Cube, "Rail", &course,
                                            {(x0 + x1) / 2, kRailHeight / 2, (z0 + z1) / 2},
                                            size, kRail);
  rail.SetLayer(GolfCourses::kCourseLayer);
  rail.AddComponent<sv::BoxCollider>();
}

// The cup: a dark disc with a flag, and the trigger the ball drops into.
void Cup(sv::Transform& course, float x, float z) {
  CasualStage::Shape(PrimitiveType::Cylinder, "Cup", &course, {x, 0.003f, z},
                     {0.26f, 0.004f, 0.26f}, {0.05f, 0.06f, 0.05f});
  CasualStage::Shape(PrimitiveType::Cylinder, "Pole", &course, {x, 0.45f, z},
                     {0.02f, 0.45f, 0.02f}, Color::white());
  CasualStage::Shape(PrimitiveType::Cube, "Flag", &course, {x + 0.13f, 0.8f, z},
                     {0.24f, 0.15f, 0.01f}, {0.92f, 0.15f, 0.12f});
  sv::GameObject& hole = *sv::GameObject::Create(GolfBallControl::kHole, &course);
  hole.transform()->SetLocalPosition({x, 0.05f, z});
  auto& trigger = *hole.AddComponent<sv::CapsuleCollider>();
  trigger.SetRadius(0.12f);
  trigger.SetHeight(0.1f);
  trigger.SetIsTrigger(true);
}

// A box of rails round the rectangle, leaving out the sides in `open` ("l", "r", "n", "f").
void Fence(sv::Transform& course, float x0, float z0, float x1, float z1, const std::string& open) {
  if (open.find('l') == std::string::npos) Rail(course, x0, z0, x0, z1);
  if (open.find('r') == std::string::npos) Rail(course, x1, z0, x1, z1);
  if (open.find('n') == std::string::npos) Rail(course, x0, z0, x1, z0);
  if (open.find('f') == std::string::npos) Rail(course, x0, z1, x1, z1);
}

// A straight run to the cup.
void Straight(sv::Transform& c) {
  Fairway(c, -1, -1, 1, 7, kFairway);
  Fence(c, -1, -1, 1, 7, "");
  Cup(c, 0, 5.5f);
}

// A narrow bridge without rails between the tee and the green.
void Bridge(sv::Transform& c) {
  Fairway(c, -1, -1, 1, 2, kFairway);
  Fence(c, -1, -1, 1, 2, "f");
  Fairway(c, -0.3f, 2, 0.3f, 5, kFairway);
  Fairway(c, -1.2f, 5, 1.2f, 8, kGreen);
  Fence(c, -1.2f, 5, 1.2f, 8, "n");
  Cup(c, 0.5f, 6.8f);
}

// A dogleg to the right.
void Dogleg(sv::Transform& c) {
  Fairway(c, -0.8f, -1, 0.8f, 6, kFairway);
  Fairway(c, 0.8f, 4.4f, 3.8f, 6, kGreen);
  Rail(c, -0.8f, -1, -0.8f, 6);
  Rail(c, -0.8f, -1, 0.8f, -1);
  Rail(c, 0.8f, -1, 0.8f, 4.4f);
  Rail(c, -0.8f, 6, 3.8f, 6);
  Rail(c, 0.8f, 4.4f, 3.8f, 4.4f);
  Rail(c, 3.8f, 4.4f, 3.8f, 6);
  Cup(c, 3.1f, 5.2f);
}

// A wall across the middle to play round.
void Wall(sv::Transform& c) {
  Fairway(c, -1.2f, -1, 1.2f, 8, kFairway);
  Fence(c, -1.2f, -1, 1.2f, 8, "");
  sv::GameObject& wall = CasualStage::Shape(PrimitiveType::Cube, "Wall", &c, {0, 0.2f, 3},
                                            {1.5f, 0.4f, 0.3f}, {0.6f, 0.6f, 0.62f});
  wall.SetLayer(GolfCourses::kCourseLayer);
  wall.AddComponent<sv::BoxCollider>();
  Cup(c, 0, 6.5f);
}

// Two bridges across the water to a far green.
void Islands(sv::Transform& c) {
  Fairway(c, -0.9f, -1, 0.9f, 2, kFairway);
  Fence(c, -0.9f, -1, 0.9f, 2, "f");
  Fairway(c, -0.3f, 2, 0.3f, 4, kFairway);
  Fairway(c, -1.5f, 4, 1.5f, 6, kFairway);
  Fairway(c, 0.75f, 6, 1.25f, 8, kFairway);
  Fairway(c, -1, 8, 2, 11, kGreen);
  Fence(c, -1, 8, 2, 11, "n");
  Cup(c, 0.8f, 9.8f);
}

struct Course {
  const char* name;
  int shots;
  void (*build)(sv::Transform&);
};
constexpr Course kCourses[] = {{"GolfCourse1", 3, &Straight},
                               {"GolfCourse2", 3, &Bridge},
                               {"GolfCourse3", 4, &Dogleg},
                               {"GolfCourse4", 3, &Wall},
                               {"GolfCourse5", 4, &Islands}};

}  // namespace

std::vector<GolfLevelData> GolfCourses::Register() {
  std::vector<GolfLevelData> levels;
  for (const Course& course : kCourses) {
    sv::Templates::Register(course.name,
                            [build = course.build](sv::GameObject& root) { build(*root.transform()); });
    levels.push_back({course.shots, course.name});
  }
  return levels;
}

}  // namespace golf
