/*
 * Plays the computer's side of a rally. Update chooses where to run, and OnTriggerEnter decides
 * whether a ball that arrives is returned. HitBall then aims, tells the player figure where the
 * ball is headed and launches it. `justHit` blocks another return for one second after a hit.
 */
#include "sports/tennis/Opponent.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "sports/tennis/TennisBall.h"
#include "sports/tennis/TennisGameManager.h"
#include "sports/tennis/TennisPlayer.h"
#include "sports/tennis/TennisRules.h"
#include "sports/tennis/TennisTarget.h"

namespace tennis {

void Opponent::Start() {
  if (servePoint) serveStart = servePoint->position();
}

void Opponent::Update() {
  const sv::Vector3 self = transform()->position();
  sv::Vector3 destination = target;
  // When following, it chases only the ball's x and only after the player's hit; otherwise it
  // stays where it is.
  if (followBall && ball) {
    destination = ball->playerHit ? sv::Vector3{ball->transform()->position().x, self.y, self.z}
                                  : self;
  }
  Run(destination, true, right ? 91.0f : -90.0f, 180.0f, !notRotating);
  // A zero `target` counts as no target, so the last facing is kept. The new value is used by Run
  // in the next frame.
  if (target != sv::Vector3{}) right = target.x > transform()->position().x;
}

void Opponent::LateUpdate() {
  TennisFigure::LateUpdate();
  if (servePoint) {
    // The serve point moves sideways with the figure but keeps the height and depth it had at
    // Start.
    servePoint->SetPosition({transform()->position().x, serveStart.y, serveStart.z});
  }
}

void Opponent::OnTriggerEnter(sv::Collider& other) {
  if (!other.gameObject()->CompareTag(TennisBall::kTag) || justHit) return;
  auto* hit = other.GetComponent<TennisBall>();
  if (!hit || hit->inactive) return;
  if (TennisRules::Reaches(transform()->position().x - hit->transform()->position().x)) {
    JustHit();
    Swing(kHitRight);
    HitBall(false, nullptr);
    if (auto* bonusTarget = gameObject()->GetComponentInChildren<TennisTarget>()) {
      bonusTarget->Hit();
      if (auto* manager = TennisGameManager::instance.get()) manager->AddBonus();
    }
  } else if (sv::Random::Range(0, 2) == 0) {
    // The draw is 0 or 1, so about half of the balls out of reach get a swing that misses.
    Swing(kHitRight);
  }
}

void Opponent::HitBall(bool noFlame, sv::Transform* spawnPosition) {
  PlayHit();
  const float playerZ = player ? player->position().z : transform()->position().z - 7;
  const sv::Vector3 aim{sv::Random::Range(-moveRange, moveRange), 0, playerZ};
  // A fiery ball is not returned unless `noFlame` is set; the hit sound has played by then.
  if (!ball || (ball->fiery() && !noFlame)) return;
  ball->playerHit = false;
  const sv::Vector3 dir = (aim - transform()->position()).normalized();
  if (auto* figure = player ? player->GetComponent<TennisPlayer>() : nullptr) figure->target = aim;
  sv::Transform* from = spawnPosition ? spawnPosition : servePoint.get();
  if (from) {
    ball->transform()->SetPosition(from->position());
    // Body and transform are moved together so that they agree on the starting point before the
    // launch.
    if (ball->rb) ball->rb->SetPosition(from->position());
  }
  // `dir` has length 1, so distance does not change the strength: with the defaults the launch is
  // 11 towards the aim plus 6 up.
  ball->Launch(dir * force + sv::Vector3::up() * upForce);
}

void Opponent::JustHit() { StartCoroutine(Hitting()); }

sv::Routine Opponent::Hitting() {
  justHit = true;
  co_await sv::WaitForSeconds(1);
  justHit = false;
}

}  // namespace tennis
