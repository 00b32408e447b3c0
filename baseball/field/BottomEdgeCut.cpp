/*
 * Hides figures that the bottom of the view would cut above the waist, and draws them again later.
 * Update first releases those that no longer qualify, then hides the new ones; hidden_ remembers
 * between steps which renderers were switched off.
 */
#include "baseball/field/BottomEdgeCut.h"

#include <algorithm>

#include "baseball/field/FieldTemplates.h"
#include "baseball/field/Player.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace baseball {

bool BottomEdgeCut::CutAtTheBottom(const sv::Camera& camera, const Player& figure) {
  const sv::Vector3 feet = figure.transform()->position();
  constexpr float kHeight = FieldTemplates::kFigureHeight;
  const sv::Vector3 head = camera.WorldToViewportPoint(feet + sv::Vector3(0, kHeight, 0));
  const sv::Vector3 waist = camera.WorldToViewportPoint(feet + sv::Vector3(0, kHeight / 2, 0));
  // Viewport coordinates run from 0 to 1 with y = 0 at the bottom. A head at y 0.1 with the waist
  // at -0.2 counts as cut; a waist at 0.05 does not. The z test rejects points behind the camera,
  // which can still project into that range.
  const bool headInView = head.z > 0 && head.y >= 0 && head.y <= 1 && head.x >= 0 && head.x <= 1;
  return headInView && waist.y < 0;
}

void BottomEdgeCut::Update(const sv::Camera& camera, bool following,
                           const std::vector<Player*>& figures) {
  std::erase_if(hidden_, [&](Hidden& h) {
    Player* figure = h.figure.get();
    if (figure && following && CutAtTheBottom(camera, *figure)) return false;
    // Shown before the entry goes, since it holds the one list of parts to switch back on.
    Show(h);
    return true;
  });
  if (!following) return;
  for (Player* figure : figures) {
    if (figure && !IsHidden(*figure) && CutAtTheBottom(camera, *figure)) Hide(*figure);
  }
}

void BottomEdgeCut::ShowAll() {
  for (const Hidden& h : hidden_) Show(h);
  hidden_.clear();
}

void BottomEdgeCut::Show(const Hidden& h) {
  for (const auto& part : h.parts) {
    if (part) part->SetEnabled(true);
  }
}

bool BottomEdgeCut::IsHidden(const Player& figure) const {
  return std::any_of(hidden_.begin(), hidden_.end(),
                     [&](const Hidden& h) { return h.figure.get() == &figure; });
}

void BottomEdgeCut::Hide(Player& figure) {
  Hidden h{&figure, {}};
  for (sv::Renderer* part : figure.gameObject()->GetComponentsInChildren<sv::Renderer>()) {
    // Parts that were already off stay out of the list, so Show doesn't turn on what something
    // else had switched off.
    if (!part->enabled()) continue;
    part->SetEnabled(false);
    h.parts.emplace_back(part);
  }
  hidden_.push_back(std::move(h));
}

}  // namespace baseball
