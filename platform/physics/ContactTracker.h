#pragma once
#include <map>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

class btCollisionObject;
class btCollisionWorld;


namespace sv {

class Collider;
class LayerMatrix;

// One point of a touch between colliders a and b; the normal points from b towards a.
struct TouchPoint {
  Vector3 onA;
  Vector3 onB;
  Vector3 normal;
  float distance = 0;
};

struct ContactEvent {
  enum class Phase { Enter, Stay, Exit };
  Phase phase;
  bool trigger;
  Ref<Collider> a;
  Ref<Collider> b;
  // The registrations the event was seen under: a collider that left the world since (and
  // maybe came back) gets nothing more from this step.
  int registrationA;
  int registrationB;
  std::vector<TouchPoint> points;
  // b's velocity minus a's.
  Vector3 relativeVelocity;
};

// Which colliders touch after each step, at the step's final poses: the points of the solver's
// manifolds refreshed to those poses, plus every pair the solver pushed apart during the step
// (which may part before the poses show it). Only the pairs Bullet keeps no points for are
// tested exactly: triggers, and solid pairs that moved far enough in the step to have met.
// Pairs whose both sides rest keep their state untested and raise no stay. The difference
// from the last step gives the events, in raising order.
class ContactTracker {
 public:
  std::vector<ContactEvent> Step(btCollisionWorld& world, const LayerMatrix& layers, float step);
  using ObjectPair = std::pair<const void*, const void*>;
  // Ends every touch of the collider without an exit.
  void Forget(const Collider& collider);
  // Wakes the bodies lying against a collider that was moved by hand.
  void WakeTouching(const Collider& collider) const;
  void Clear() { touching_.clear(); }

 private:
  struct Key {
    bool trigger;
    int first;
    int second;
    auto operator<=>(const Key&) const = default;
  };
  struct Touch {
    Collider* a;
    Collider* b;
    std::vector<TouchPoint> points;
    Vector3 relativeVelocity;
    bool carried = false;
  };
  using Map = std::map<Key, Touch>;

  static void Add(Map& map, Collider& x, Collider& y, const TouchPoint& onXY, bool trigger);
  void Carry(Map& next) const;
  void ReadManifolds(btCollisionWorld& world, const LayerMatrix& layers, Map& next);
  void TestPairs(btCollisionWorld& world, const LayerMatrix& layers, float step, Map& next) const;
  std::vector<ContactEvent> Diff(const Map& next) const;

  Map touching_;
  // The object pairs whose manifolds hold points at the final poses, sorted; kept between steps.
  std::vector<ObjectPair> withPoints_;

};

}  // namespace sv
