/*
 * Works out afresh each frame which skill cube the crosshair covers. Update casts the ray, SkillOf
 * reads the level from the name of the object hit, and Describe copies the matching row of kSkills
 * into the labels.
 */
#include "sports/archery/levelInfo.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace archery {
namespace {

void Write(const sv::Ref<sv::Text>& label, const char* text) {
  if (label) label->SetText(text);
}

}  // namespace

// Row order matters: Update reads kSkills[skill - 1], so "Cube4" shows the "Huntsman" row.
const levelInfo::Skill levelInfo::kSkills[6] = {
    {"Skill level 1:", "Apprentice", "Wind: No wind", "Wind changes: no changes during the game",
     "Crosshair: visible"},
    {"Skill level 2:", "Pawn", "Wind: light wind", "Wind changes: may change every distance",
     "Crosshair: visible"},
    {"Skill level 3:", "Hobby Archer", "Wind: light wind", "Wind changes: may change every arrow",
     "Crosshair: visible"},
    {"Skill level 4:", "Huntsman", "Wind: light wind", "Wind changes: may change every arrow",
     "Crosshair: visible"},
    {"Skill level 5:", "Merry Green Man", "Wind: strong wind", "Wind changes: may change every arrow",
     "Crosshair: visible"},
    {"Skill level 6:", "Master Archer", "Wind: strong wind", "Wind changes: may change every arrow",
     "Crosshair: not visible"},
};

int levelInfo::SkillOf(std::string_view name) {
  if (name.size() != 5 || name.substr(0, 4) != "Cube") return 0;
  // The fifth character is the level: "Cube3" gives '3' - '0' = 3. "Cube0" and "Cube7" fall
  // outside the range, and "Cube12" already fails on its length.
  const int level = name[4] - '0';
  return level >= 1 && level <= 6 ? level : 0;
}

void levelInfo::Update() {
  const auto* camera = gameObject()->GetComponent<sv::Camera>();
  // The read-out depends on the camera of this same object; while that is off, the panel is hidden
  // and no ray is cast.
  if (!camera || !camera->enabled()) {
    if (levelInf) levelInf->SetActive(false);
    return;
  }
  if (!crossHair) return;
  const sv::Vector3 from = transform()->position();
  sv::RaycastHit hit;
  // The direction is normalized, so kReach is a distance of 40 units from the camera. A miss
  // returns before the panel is touched.
  if (!sv::Physics::Raycast(from, (crossHair->position() - from).normalized(), hit, kReach)) return;
  const int skill = hit.collider ? SkillOf(hit.collider->gameObject()->name()) : 0;
  if (levelInf) levelInf->SetActive(skill > 0);
  if (skill > 0) Describe(kSkills[skill - 1]);
}

void levelInfo::Describe(const Skill& skill) {
  Write(Level, skill.level);
  Write(LevelDesc, skill.title);
  Write(Wind, skill.wind);
  Write(WindChange, skill.windChange);
  Write(WindDisplay, kWindDisplay);
  Write(crossH, skill.crosshair);
}

}  // namespace archery
