/*
 * Turns taps on a tube into moves of one ball, which passes from this tube's list to the game's
 * `Removed` and from there into the list of the tube it is dropped on. Taps, delayed calls and
 * coroutines meet in the shared game object, where `Ballon` decides between lift and drop. A drop
 * ends with the win test, which pays the coins and starts the celebration.
 */
#include "hub/ballsort/TubeCollider.h"

#include <array>

#include "hub/RefusedMove.h"
#include "hub/ballsort/SortingBallVertical.h"
#include "hub/ballsort/Wallet.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/Haptics.h"
#include "platform/tween/Tweens.h"

namespace hub {
namespace {

void MoveTo(sv::GameObject* ball, const sv::GameObject* place) {
  if (ball && place) {
    sv::Tweens::Move(*ball->transform(), place->transform()->position(),
                     TubeCollider::kMoveSeconds);
  }
}

void SetTubesTouchable(const SortingBallVertical& game, bool touchable) {
  for (const auto& tube : game.allobj) {
    if (auto* box = tube ? tube->GetComponent<sv::BoxCollider>() : nullptr)
      box->SetEnabled(touchable);
  }
}

}  // namespace

// Lift and drop are tested one after the other within the same tap, but the lift marks the
// ball as lifted only after it has settled, so a tap does one or the other.
void TubeCollider::OnMouseDown() {
  SortingBallVertical* game = SortingBallVertical::Instance.get();
  if (!game || game->decided()) return;
  if (!game->Ballon && !Thistubeobj.empty()) Lift(*game);
  if (game->Ballon && Thistubeobj.size() < kCapacity) RequestDrop(*game);
  else if (game->Ballon) RefusedMove::Show(*gameObject());
  // Runs for every tap that gets this far, even one on an empty tube with nothing lifted.
  SetTubesTouchable(*game, false);
  // A lift settles after 0.1 s and a drop after 0.02 + 0.1 = 0.12 s, both within the 0.2 s pause,
  // so `Ballon` is up to date before a tube can be tapped again. Keep that order when changing the
  // delays.
  Invoke("Collidecall", kTapPause);
  sv::Haptics::HeavyImpact();
  if (game->TutorialText) game->TutorialText->SetActive(false);
}

void TubeCollider::Lift(SortingBallVertical& game) {
  // The lifted ball belongs to no tube, so a tube of four is left with three and can take its own
  // ball back.
  game.Removed = Thistubeobj.back();
  Thistubeobj.pop_back();
  MoveTo(game.Removed.get(), Selecteposition.get());
  StartCoroutine(Settle(true));
}

// Carries the ball across to this tube's lift point first. The 0.02 s delay outlasts the 0.01 s
// move, so the fall starts from there.
void TubeCollider::RequestDrop(SortingBallVertical& game) {
  MoveTo(game.Removed.get(), Selecteposition.get());
  Invoke("Animdown", kDropDelay);
}

// Reachable by name at any time, so it checks what a tap has checked before it: a lifted ball
// and room in this tube. The ball is no longer lifted once it has dropped.
void TubeCollider::Animdown() {
  SortingBallVertical* game = SortingBallVertical::Instance.get();
  if (!game || !game->Removed || Thistubeobj.size() >= kCapacity) return;
  // Counted before the push: with two balls already inside, the new one goes to resting place 3.
  const size_t below = Thistubeobj.size();
  Thistubeobj.push_back(game->Removed);
  MoveTo(game->Removed.get(), placeHolder(below + 1).get());
  // Emptied before the win test, so a repeated call stops at the check above instead of adding the
  // same ball twice.
  game->Removed = {};
  StartCoroutine(Settle(false));
  if (!game->CheckTubes()) return;
  Wallet::Raise(Wallet::kCoins, Wallet::kLevelCoins);
  if (game->stars) game->stars->Play();
  game->WinCall();
}

// Compares object names against the bottom ball's, so balls of a kind must share a name. The loop
// runs on after a mismatch and logs once for each ball that differs.
bool TubeCollider::checkwin() const {
  if (Thistubeobj.size() != kCapacity) return false;
  const auto kind = [](const sv::Ref<sv::GameObject>& ball) { return ball ? ball->name() : ""; };
  bool alike = true;
  for (const auto& ball : Thistubeobj) {
    if (kind(ball) == kind(Thistubeobj.front())) continue;
    sv::Debug::Log("Array Failed");
    alike = false;
  }
  return alike;
}

void TubeCollider::Collidecall() {
  if (SortingBallVertical* game = SortingBallVertical::Instance.get())
    SetTubesTouchable(*game, true);
}

sv::Ref<sv::GameObject>& TubeCollider::placeHolder(size_t n) {
  std::array<sv::Ref<sv::GameObject>*, kCapacity> places{&placeHolder1, &placeHolder2,
                                                         &placeHolder3, &placeHolder4};
  // `n` outside 1 to 4 makes at() throw; 0 wraps round to a huge index and is caught the same way.
  return *places.at(n - 1);
}

sv::Routine TubeCollider::Settle(bool lifted) {
  co_await sv::WaitForSeconds(kSettleSeconds);
  // Looked up after the wait, not before it, since the game may have changed in the meantime.
  SortingBallVertical* game = SortingBallVertical::Instance.get();
  if (!game) co_return;
  if (lifted) {
    game->unCheckbool();
  } else {
    game->Checkbool();
  }
}

const sv::MethodTable& TubeCollider::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<TubeCollider>()
                                           .Add("Animdown", &TubeCollider::Animdown)
                                           .Add("Collidecall", &TubeCollider::Collidecall);
  return table;
}

}  // namespace hub
