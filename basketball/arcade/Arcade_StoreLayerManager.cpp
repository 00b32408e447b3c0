/*
 * Drives the store's preview: Update keeps the ball turning, UpdateBall changes its material, and
 * ShowMessage creates a new dialog under this object on each call. No reference to the dialog is
 * kept, because it removes itself.
 */
#include "basketball/arcade/Arcade_StoreLayerManager.h"

#include "basketball/arcade/Arcade_BSKGameConfig.h"
#include "basketball/arcade/Arcade_MessageDialog.h"
#include "hub/CanvasKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"

namespace arcade {

sv::Ref<Arcade_StoreLayerManager> Arcade_StoreLayerManager::s_instance;

void Arcade_StoreLayerManager::Awake() { s_instance = this; }

void Arcade_StoreLayerManager::Update() {
  // Scaled by the frame time, so a full turn takes 12 seconds at any frame rate.
  if (ball) ball->transform()->Rotate({kTurnPerSecond * sv::Time::deltaTime(), 0, 0});
}

void Arcade_StoreLayerManager::UpdateBall(int id) {
  const Arcade_BSKGameConfig* config = Arcade_BSKGameConfig::s_Instance.get();
  // Ids start at 1 and the list at 0, so ball 1 wears material 0; an id outside the list leaves
  // the current skin.
  if (!ball || !config || id < 1 || id > static_cast<int>(config->ballMaterials.size())) return;
  const sv::MaterialPtr& skin = config->ballMaterials[id - 1];
  if (ball->sharedMaterial() != skin) ball->SetSharedMaterial(skin);
}

void Arcade_StoreLayerManager::ShowMessage() {
  if (!messageDialog.valid()) return;
  sv::GameObject& dialog = *sv::Templates::Instantiate(messageDialog.name, transform());
  dialog.transform()->SetLocalScale({1, 1, 1});
  dialog.transform()->SetLocalPosition({0, 0, 0});
  sv::RectTransform::Of(dialog).SetSizeDelta(
      {hub::CanvasKit::kReferenceWidth, hub::CanvasKit::kReferenceHeight});
  if (auto* message = dialog.GetComponent<Arcade_MessageDialog>()) message->SetContent(kNotEnough);
}

}  // namespace arcade
