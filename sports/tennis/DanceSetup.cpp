/*
 * Builds the dancing pair for the result screen out of the court's figure templates. Awake goes on
 * only when both templates exist, so a missing one leaves the stage empty rather than half filled.
 * Place then copies each template, switches off its match parts and adds an Animator, and the two
 * Animators are handed to `screen`.
 */
#include "sports/tennis/DanceSetup.h"

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/render/ParticleSystem.h"
#include "sports/tennis/DanceScene.h"
#include "sports/tennis/LoadCharacters.h"
#include "sports/tennis/TennisFigure.h"
#include "sports/tennis/TennisPlayer.h"

namespace tennis {

void DanceSetup::Awake() {
  if (!sv::Templates::Has(LoadCharacters::kPlayerPrefab) ||
      !sv::Templates::Has(LoadCharacters::kOpponentPrefab)) {
    sv::Debug::LogWarning("No player/opponent prefab in resources");
    return;
  }
  sv::Animator* opponent = Place(LoadCharacters::kOpponentPrefab, opponentPosition, "Opponent");
  sv::Animator* player = Place(LoadCharacters::kPlayerPrefab, playerPosition, "Player");
  // Without a screen the figures still stand on the stage; there is just nobody to hand the
  // Animators to.
  if (!screen) return;
  screen->opponent = opponent;
  screen->player = player;
}

sv::Animator* DanceSetup::Place(const char* prefab, const sv::Ref<sv::Transform>& at,
                                const char* name) {
  sv::GameObject* copy = at ? sv::Templates::Instantiate(prefab, at->position(), at->rotation())
                            : sv::Templates::Instantiate(prefab);
  if (!copy) return nullptr;
  copy->SetName(name);
  auto* figure = copy->GetComponent<TennisFigure>();
  if (!figure || !figure->anim) return nullptr;
  figure->SetEnabled(false);
  if (figure->moveParticles) figure->moveParticles->Stop();
  // The player's reach ring belongs to the court.
  if (auto* player = dynamic_cast<TennisPlayer*>(figure); player && player->rangeCircle) {
    player->rangeCircle->SetActive(false);
  }
  // The match's clip player would hold the figure in its last clip; the dances take over.
  sv::Animation& clips = *figure->anim;
  clips.SetEnabled(false);
  // The Animator goes on the object that holds the clip player, which need not be the root of the
  // copy, and it takes over only once the clips are disabled.
  auto* dancer = clips.gameObject()->AddComponent<sv::Animator>();
  dancer->SetController(danceController);
  return dancer;
}

}  // namespace tennis
