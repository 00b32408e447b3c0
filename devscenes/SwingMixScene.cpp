/*
 * Sets up a batter who has both swing clips, and leaves their mixing to TestAnimation. The clips
 * are added under the names from AnimationName because TestAnimation looks them up by those names
 * when it starts; one that is missing would be left out of the mix.
 */
#include "devscenes/SwingMixScene.h"

#include <string>

#include "baseball/field/AnimationName.h"
#include "devscenes/DevStage.h"
#include "devscenes/TestAnimation.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/figure/ClipLibrary.h"
#include "platform/figure/Figure.h"
#include "platform/figure/FigureProps.h"

namespace devscenes {

void SwingMixScene::Register() {
  sv::SceneManager::Register({-1, kName, &SwingMixScene::Build, sv::Orientation::Landscape});
}

void SwingMixScene::Build(sv::Scene&) {
  BuildStage({0, 1.6f, -4.5f}, {0, 1, 0});
  sv::Figure& batter = DressedFigure("Batter", 1);
  batter.transform()->SetEulerAngles({0, 160, 0});
  // The half turn about x reverses the bat's y and z directions at the grip point.
  batter.Attach(sv::FigureProps::Bat(sv::FigureProps::Paint({0.78f, 0.6f, 0.36f})),
                *batter.point(sv::FigurePoint::GripR), {}, {180, 0, 0});
  auto& clips = *batter.GetComponent<sv::Animation>();
  clips.AddClip(sv::ClipLibrary::Get(sv::ClipLibrary::kSwingUp),
                std::string(baseball::AnimationName::swingUp));
  clips.AddClip(sv::ClipLibrary::Get(sv::ClipLibrary::kSwingDown),
                std::string(baseball::AnimationName::swingDown));
  batter.gameObject()->AddComponent<TestAnimation>();
}

}  // namespace devscenes
