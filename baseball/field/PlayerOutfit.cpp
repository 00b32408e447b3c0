/*
 * Hangs hat, glove and numbers on a body model's attach points and paints them and the body in a
 * kit's materials. The outfit remembers its hat and glove, so they may be given before the model:
 * SetBodyType stores the model and then hangs them through UpdateAccessories. Calls that need a
 * missing model or body change nothing on the figure.
 */
#include "baseball/field/PlayerOutfit.h"

#include "baseball/field/OutfitPlacement.h"
#include "baseball/field/PlayerModelInfo.h"
#include "baseball/foundation/tables/DataTables.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/figure/Figure.h"
#include "platform/render/Renderer.h"

namespace baseball {

namespace {

using sv::Vector3;

constexpr float kDarkSkin = 0.8f;

}  // namespace

void PaintAll(sv::GameObject* object, const sv::MaterialPtr& material) {
  if (!object || !material) return;
  for (sv::Renderer* renderer : object->GetComponentsInChildren<sv::Renderer>(true)) {
    renderer->SetSharedMaterial(material);
  }
}

// The parent is set first because position, angles and scale are written relative to the attach
// point. All three are overwritten, so a part moved from another point keeps nothing of its old
// placement.
void PlayerOutfit::Hang(sv::GameObject* part, sv::Transform* at, const OutfitPlacement& place) {
  if (!part || !at) return;
  sv::Transform& t = *part->transform();
  t.SetParent(at, false);
  t.SetLocalPosition(place.position);
  t.SetLocalEulerAngles(place.euler);
  t.SetLocalScale(Vector3::one());
}

void PlayerOutfit::SetBodyType(PlayerModelInfo& playerModelInfo) {
  ModelInfo = &playerModelInfo;
  sv::Transform& t = *playerModelInfo.transform();
  t.SetParent(transform(), false);
  t.SetLocalPosition(Vector3::zero());
  t.SetLocalEulerAngles(Vector3::zero());
  t.SetLocalScale(Vector3::one());
  // Must come after ModelInfo is set, since the attach points are read from it.
  UpdateAccessories();
}

void PlayerOutfit::UpdateAccessories() {
  if (!ModelInfo) return;
  BallCarryingPoint = ModelInfo->BallCarryingPoint;
  if (hatInstance) SetHat(*hatInstance);
  if (gloveInstance) SetGlove(*gloveInstance);
}

void PlayerOutfit::SetGlove(sv::GameObject& glove) {
  // Remembered even when there is no model yet; SetLeftGlove then does nothing, and
  // UpdateAccessories hangs the glove once a model arrives.
  gloveInstance = &glove;
  SetLeftGlove();
}

void PlayerOutfit::SetLeftGlove() {
  if (ModelInfo) Hang(gloveInstance.get(), ModelInfo->LeftWrist.get(), OutfitPlacement::GloveLeft());
}

void PlayerOutfit::SetRightGlove() {
  if (ModelInfo) Hang(gloveInstance.get(), ModelInfo->RightWrist.get(), OutfitPlacement::GloveRight());
}

void PlayerOutfit::SetHat(sv::GameObject& hat) {
  hatInstance = &hat;
  if (ModelInfo) Hang(&hat, ModelInfo->HatAttachPoint.get(), OutfitPlacement::Hat());
}

void PlayerOutfit::SetCatcherHat(sv::GameObject& hat) {
  hatInstance = &hat;
  if (ModelInfo) Hang(&hat, ModelInfo->HatAttachPoint.get(), OutfitPlacement::CatcherHat());
}

void PlayerOutfit::SetNum(sv::GameObject& bigNum, sv::GameObject& smallNum) {
  bigNumInstance = &bigNum;
  smallNumInstance = &smallNum;
  if (!ModelInfo) return;
  Hang(&bigNum, ModelInfo->BigNum.get(), OutfitPlacement::BigNum());
  Hang(&smallNum, ModelInfo->SmallNum.get(), OutfitPlacement::SmallNum());
}

void PlayerOutfit::SetUniform(const sv::MaterialPtr& uniform) {
  if (!ModelInfo || !ModelInfo->MeshesForUniform || !uniform) return;
  ModelInfo->MeshesForUniform->SetSlot(sv::FigureSlot::Shirt, uniform);
  ModelInfo->MeshesForUniform->SetSlot(sv::FigureSlot::Socks, uniform);
}

void PlayerOutfit::ChangeMaterial(const sv::MaterialPtr& cap, const sv::MaterialPtr& uniform,
                                  const sv::MaterialPtr& small, bool isCatcher) {
  // The catcher's mask keeps its own materials; his uniform and numbers still change with the kit.
  if (!isCatcher) PaintAll(hatInstance.get(), cap);
  SetUniform(uniform);
  PaintAll(smallNumInstance.get(), small);
  PaintAll(bigNumInstance.get(), small);
}

void PlayerOutfit::SetSkinColor(int id) {
  if (!ModelInfo || !ModelInfo->MeshesForUniform) return;
  const DataTables* tables = DataTables::Current();
  const PlayerData* row = tables ? tables->GetPlayerByID(id) : nullptr;
  // A row with Skin 1 gives 0.8 and one with Skin 0 gives 0. Without tables or a row the shade is
  // written as 0 too, so a figure reused for another player doesn't keep the last one's shade.
  ModelInfo->MeshesForUniform->slot(sv::FigureSlot::Skin)
      ->SetFloat(sv::Figure::kSkinShade, row && row->Skin != 0 ? kDarkSkin : 0.0f);
}

float PlayerOutfit::SkinShade() const {
  // No body reads the same as unshaded skin.
  if (!ModelInfo || !ModelInfo->MeshesForUniform) return 0;
  return ModelInfo->MeshesForUniform->slot(sv::FigureSlot::Skin)->GetFloat(sv::Figure::kSkinShade);
}

}  // namespace baseball
