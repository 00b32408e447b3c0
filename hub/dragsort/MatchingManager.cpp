/*
 * At each release of the pointer, recomputes which rows hold one category throughout and activates
 * the next button once three do. The check reads the colour each place recorded when it caught a
 * piece, so a catch counts from the next release on.
 */
#include "hub/dragsort/MatchingManager.h"

#include <algorithm>
#include <string>

#include "hub/dragsort/Grid.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"

namespace hub {
namespace {

// A null place reads as empty, so it matches free places and breaks a row of coloured ones.
CatagoryObject Held(const sv::Ref<SuitArea>& place) {
  return place ? place->ContainedObject : CatagoryObject::empty;
}

// Empty is a category too: a row of free places is uniform.
bool Uniform(const std::vector<sv::Ref<SuitArea>>& places) {
  // all_of is true for an empty range, so without the first test a row with no places would count
  // as uniform.
  return !places.empty() && std::all_of(places.begin(), places.end(), [&](const auto& place) {
    return Held(place) == Held(places.front());
  });
}

}  // namespace

void MatchingManager::Update() {
  if (!sv::Input::GetMouseButtonUp(0)) return;
  GameStatus();
  if (IsGameCompleted() != kRowsToWin) return;
  sv::Debug::Log("game completed");
  if (next) next->SetActive(true);
}

void MatchingManager::GameStatus() {
  sv::Debug::LogDebug("In Game Status");
  checklist.assign(grids.size(), false);
  for (size_t i = 0; i < grids.size(); ++i) {
    sv::Debug::LogDebug("In Loop top");
    checklist[i] = grids[i] && Uniform(grids[i]->row);
    sv::Debug::LogDebug("In Game Status " + std::to_string(i));
  }
}

int MatchingManager::IsGameCompleted() const {
  int uniform = 0;
  for (bool rowDone : checklist) {
    uniform += rowDone;
    // Stopping here keeps Update's comparison exact: five uniform rows still return 3, not 5.
    if (uniform == kRowsToWin) break;
  }
  return uniform;
}

}  // namespace hub
