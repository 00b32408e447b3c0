/*
 * Registers a landscape scene and fills it in code when it loads: app services, sounds, a 480-high
 * UI root with the painted field and HUD, and the component that drives the match. `Build` links
 * that driver to the finished HUD.
 */
#include "baseball/screen/MatchScreenScene.h"

#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/root/AudioManager.h"
#include "baseball/foundation/root/Platform.h"
#include "baseball/foundation/ui/UIRootFit.h"
#include "baseball/screen/MatchScreenBuilder.h"
#include "baseball/screen/MatchScreenDemo.h"
#include "baseball/screen/ScreenParts.h"
#include "baseball/screen/UIPlaying.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/UIPanel.h"
#include "platform/ui2d/UIRoot.h"

namespace baseball {
namespace {

// The field behind the screen: grass, the infield dirt and the plate.
void Field(sv::Transform* root) {
  sv::GameObject* go = sv::GameObject::Create("Field", root);
  go->AddComponent<sv::UIPanel>()->SetDepth(-10);
  sv::Transform* at = go->transform();
  // Sky reaches down to -40 and grass up to 160; the grass lies in front, so the horizon is at
  // 160.
  parts::Box("Sky", at, {0, 560}, 2400, 1200, sv::Color(0.36f, 0.6f, 0.86f), 0);
  parts::Box("Grass", at, {0, -240}, 2400, 800, sv::Color(0.2f, 0.5f, 0.22f), 1);
  sv::UISprite* dirt = parts::Box("Infield", at, {0, -150}, 260, 260, sv::Color(0.62f, 0.45f, 0.3f), 2);
  // Turned by 45 degrees, the square becomes a diamond.
  dirt->transform()->SetLocalRotation(sv::Quaternion::Euler(0, 0, 45));
  parts::Box("Plate", at, {0, -200}, 22, 22, sv::Color::white(), 3);
}

}  // namespace

void MatchScreenScene::Register() {
  sv::SceneManager::Register({-1, kName, &Build, sv::Orientation::Landscape});
}

void MatchScreenScene::Build(sv::Scene&) {
  // An existing `AppManager` is kept rather than doubled.
  if (!AppManager::instance) sv::GameObject::Create("AppManager")->AddComponent<AppManager>();
  sv::GameObject::Create("Platform")->AddComponent<Platform>();
  auto* audio = sv::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  for (SoundIds id : {SoundIds::ButtonClick, SoundIds::BgmTransfer, SoundIds::BgmWin,
                      SoundIds::BgmLose}) {
    audio->AddSound(id);
  }
  sv::UIRoot* root = sv::UIRoot::Create("UI Root", 480);
  root->gameObject()->AddComponent<UIRootFit>();
  Field(root->transform());
  UIPlaying* screen = MatchScreenBuilder::Build(root->transform());
  auto* demo = sv::GameObject::Create("MatchScreenDemo")->AddComponent<MatchScreenDemo>();
  // `Start` needs `screen`, so this relies on it running after `Build` has set the field, not
  // within `AddComponent`.
  demo->screen = screen;
}

}  // namespace baseball
