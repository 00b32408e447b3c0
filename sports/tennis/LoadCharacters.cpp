/*
 * Makes the figures of a match and links them to the scene. Awake creates the player first,
 * because the later links need it, then creates the opponent or finds the one already standing.
 * After that it ties the two together, informs the manager and the camera, and lets
 * AssignPlayerReferences pass on the screen's pieces.
 */
#include "sports/tennis/LoadCharacters.h"

#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "sports/tennis/CameraMovement.h"
#include "sports/tennis/Opponent.h"
#include "sports/tennis/TennisGameManager.h"
#include "sports/tennis/TennisPlayer.h"

namespace tennis {
namespace {

// A copy of the template at the place, named as the court's look-ups know it.
template <class F>
F* Place(const char* prefab, const sv::Ref<sv::Transform>& at, const char* name) {
  sv::GameObject* figure = at ? sv::Templates::Instantiate(prefab, at->position(), at->rotation())
                              : sv::Templates::Instantiate(prefab);
  if (!figure) return nullptr;
  figure->SetName(name);
  return figure->GetComponent<F>();
}

}  // namespace

void LoadCharacters::Awake() {
  // Both templates must exist, with `playerOnly` too; otherwise no figure is made and nothing is
  // linked.
  if (!sv::Templates::Has(kPlayerPrefab) || !sv::Templates::Has(opponentPrefab)) {
    sv::Debug::LogWarning("No player/opponent prefab in resources");
    return;
  }
  TennisPlayer* player = Place<TennisPlayer>(kPlayerPrefab, playerPosition, "Player");
  if (!player) return;
  Opponent* opponent = nullptr;
  if (playerOnly) {
    // The standing figure is found by name, so it must be called exactly "Opponent".
    sv::GameObject* standing = sv::GameObject::Find("Opponent");
    opponent = standing ? standing->GetComponent<Opponent>() : nullptr;
  } else {
    opponent = Place<Opponent>(opponentPrefab, opponentPosition, "Opponent");
  }
  if (manager) {
    manager->player = player;
    // A manager that already has an opponent keeps it when none was made or found here.
    if (opponent) manager->opponent = opponent;
  }
  if (opponent) {
    // Opponent::HitBall uses `player` both for the depth of its aim and to reach the player figure
    // whose target it sets.
    opponent->player = player->transform();
    opponent->lookAt = player->transform();
    player->opponent = opponent->transform();
    player->lookAt = opponent->transform();
  }
  if (cameraMovement) cameraMovement->camTarget = player->transform();
  AssignPlayerReferences(*player);
}

// The player comes from a template, so its links to this scene's objects can be set only after it
// has been created.
void LoadCharacters::AssignPlayerReferences(TennisPlayer& player) const {
  player.indicator = indicator;
  player.indicatorFill = indicatorFill;
  player.maxFlash = maxFlash;
  player.swipeLabel = swipeLabel;
  player.startPanel = startPanel;
  player.gamePanel = gamePanel;
  player.scoreTexts = scoreTexts;
  player.diamondEffect = diamondEffect;
  player.encouragingTexts = encouragingTexts;
  player.cameraMovement = cameraMovement;
}

}  // namespace tennis
