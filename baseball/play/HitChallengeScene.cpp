/*
 * Registers the batting challenge's scene and assembles it in code. Build makes the services
 * first, then the park, camera and ball, then the challenge with its rules engine and strike zone,
 * and after these the screen and the chain canvas. The order follows the links: each part is
 * handed to others by address or reference, so it has to exist before they are wired. The
 * challenge object is the hub that the screen and the celebration are attached to.
 */
#include "baseball/play/HitChallengeScene.h"

#include "baseball/field/Ballpark.h"
#include "baseball/field/BuildScene.h"
#include "baseball/field/MatchFieldBuilder.h"
#include "baseball/field/PlayerOutfitManager.h"
#include "baseball/field/TargetBox.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/root/AudioManager.h"
#include "baseball/foundation/root/Platform.h"
#include "baseball/foundation/ui/UIRootFit.h"
#include "baseball/match/rules/BaseballSim.h"
#include "baseball/play/ChallengeHud.h"
#include "baseball/play/DialogChallenge.h"
#include "baseball/play/DialogChallengeText.h"
#include "baseball/play/HitChallenge.h"
#include "baseball/play/UIPlayingChallenge.h"
#include "baseball/screen/DialogTemplates.h"
#include "baseball/screen/UIPlaying.h"
#include "hub/ChainCanvas.h"
#include "hub/HandOffs.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/TrailRenderer.h"
#include "platform/services/Haptics.h"
#include "platform/ui2d/UIRoot.h"

namespace baseball {
namespace {

// An app manager that already exists is kept, and with it the career store it holds; the other
// services are created on each build.
void Services() {
  if (!AppManager::instance) sv::GameObject::Create("AppManager")->AddComponent<AppManager>();
  sv::GameObject::Create("Platform")->AddComponent<Platform>();
  sv::GameObject::Create("Haptics")->AddComponent<sv::Haptics>();
  auto* audio = sv::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  // This scene adds no other sounds, so one newly played by the challenge has to join this list.
  for (SoundIds id : {SoundIds::CrowdNormal, SoundIds::BatterSwingStrong, SoundIds::BattingBigHit,
                      SoundIds::CrowdBatting2, SoundIds::PitcherStrong, SoundIds::CrowdHit,
                      SoundIds::Hit, SoundIds::CrowdBigHit2, SoundIds::HomeRun}) {
    audio->AddSound(id);
  }
}

// The match screen, for its captions and the pause dialog.
UIPlaying& MatchScreen(sv::Transform& root) {
  sv::GameObject& go = *sv::GameObject::Create("UIPlaying", &root);
  auto& playing = *go.AddComponent<UIPlaying>();
  playing.popupsRoot = sv::GameObject::Create("Popups", &root)->transform();
  playing.textRoot = sv::GameObject::Create("Texts", &root)->transform();
  playing.dialogText = &DialogTemplates::Caption;
  playing.dialogPause = &DialogTemplates::Pause;
  return playing;
}

// Puts the dialog and the challenge screen on one panel and shares the match screen's text root
// with the latter. The HUD is built last because it receives all of these already linked. The
// dialog's scene number comes to 6 - 1 = 5, from which the hand-off's + 2 reaches 7.
void Screen(HitChallenge& challenge) {
  sv::UIRoot* root = sv::UIRoot::Create("UI Root", 480);
  root->gameObject()->AddComponent<UIRootFit>();
  sv::Transform& at = *root->transform();
  UIPlaying& playing = MatchScreen(at);
  sv::GameObject& panel = *sv::GameObject::Create("DialogChallenge", &at);
  auto& dialog = *panel.AddComponent<DialogChallenge>();
  // The chain's games count their scene from the one before, so the hand-off's + 2 opens the
  // game after this one.
  dialog.currentScene = HitChallengeScene::kBuildIndex - 1;
  auto& screen = *panel.AddComponent<UIPlayingChallenge>();
  screen.dialogChallenge = &dialog;
  screen.textRoot = playing.textRoot;
  screen.dialogChallengeText = &DialogChallengeText::Make;
  challenge.dialogChallenge = &dialog;
  challenge.screen = &screen;
  challenge.playing = &playing;
  ChallengeHud::Build(at, challenge, screen, dialog);
}

}  // namespace

// Has to run before the scene is first loaded, by index or by name, and before the chain hands off
// from this game.
void HitChallengeScene::Register() {
  sv::SceneManager::Register(
      {kBuildIndex, kName, &HitChallengeScene::Build, sv::Orientation::Landscape});
  hub::HandOffs::Register(kGame, DialogChallenge::instance, &DialogChallenge::next);
}

void HitChallengeScene::Build(sv::Scene&) {
  Services();
  MatchFieldBuilder::MakeSun();
  Ballpark::Build();
  sv::GameObject::Create("Stadium")->AddComponent<BuildScene>();
  CameraManagerBaseBall& camera = MatchFieldBuilder::MakeCamera(nullptr);
  Ball& ball = MatchFieldBuilder::MakeBall();
  // The camera is made before the ball, so its link is filled in here.
  camera.links.ball = &ball;
  // The ball is small against the park: its streak shows where the pitch and the hit go.
  auto& trail = *ball.gameObject()->AddComponent<sv::TrailRenderer>();
  // The streak covers the last half second of flight, narrowing toward its tail and fading out
  // there through the end colour's zero alpha.
  trail.time = 0.5f;
  trail.startWidth = 0.25f;
  trail.endWidth = 0.05f;
  trail.endColor = {1, 1, 1, 0};

  sv::GameObject& field = *sv::GameObject::Create("HitChallenge");
  auto& outfits = *field.AddComponent<PlayerOutfitManager>();
  // The challenge's own Batter and Pitcher stay unset in this function, so it takes its figures
  // from this outfit manager.
  outfits.isChallenge = true;
  outfits.PlayerRoot = sv::GameObject::Create("Players")->transform();
  auto& sim = *field.AddComponent<BaseballSim>();
  auto& challenge = *field.AddComponent<HitChallenge>();
  challenge.Ball = &ball;
  challenge.sim = &sim;
  challenge.targetBox = &MatchFieldBuilder::MakeStrikeZone();
  challenge.camera = &camera;
  Screen(challenge);
  hub::MainCanvasScript& chain = hub::ChainCanvas::Add(kGame);
  // The celebration bursts before the camera, wherever the last flight took it.
  hub::CasualStage::Celebration(chain, {});
  // Parenting to the camera makes the burst travel with it. The position set next is therefore
  // relative to the camera, 8 units along its local z axis.
  chain.particlework->transform()->SetParent(camera.transform(), false);
  chain.particlework->transform()->SetLocalPosition({0, 0, 8});
  // EndAttempt switches this object on after a celebrated win.
  challenge.particlework = chain.particlework;
  // Played from the career, the attempt counts nothing toward the chain and its panels lead
  // back to the career's play menu.
  if (HitChallenge::EnteredFromCareer()) {
    // The stored level counts from 0 and a missing one reads as 0, so a first attempt passes 1 and
    // a stored 4 passes 5. HomeAction is given by name: renaming the method means changing this
    // string and the challenge's method table too.
    hub::ChainCanvas::StandAlone(chain, sv::Prefs::GetInt(HitChallenge::kLevelKey, 0) + 1,
                                 challenge, "HomeAction");
  }
}

}  // namespace baseball
