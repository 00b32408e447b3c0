/*
 * Registers the field templates, then instantiates the crowd from them, skipping both steps when
 * the quality is below Medium.
 */
#include "baseball/field/BuildScene.h"

#include "baseball/field/FieldTemplates.h"
#include "baseball/foundation/root/QualityManager.h"
#include "platform/core/Templates.h"

namespace baseball {

void BuildScene::Awake() {
  if (QualityManager::CurrentQuality() < Quality::Medium) return;
  FieldTemplates::Register();
  sv::Templates::Instantiate(FieldTemplates::kCrowd);
}

}  // namespace baseball
