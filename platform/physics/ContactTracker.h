#pragma once
#include <cstdint>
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
// Pairs whose both sides rest keep their state untested and raise no stay, unless one side is
// a kinematic body standing still. Only trigger pairs and pairs with a heard collider are
// followed. The difference from the last step gives the events, in raising order.
class ContactTracker {
 public:
  std::vector<ContactEvent> Step(btCollisionWorld& world, const LayerMatrix& layers, float step);
  // Ends every touch of the collider without an exit.
  void Forget(const Collider& collider);
  // The last step found every object asleep.
  bool asleep() const { return stillBefore_; }
  void Clear() {
    touching_.clear();
    stillBefore_ = false;
  }

 private:
  struct Key {
    bool trigger;
    int first;
    int second;
    auto operator<=>(const Key&) const = default;
  };
  // Which source saw a touch: a later one replaces what an earlier one saw of that pair.
  enum class Source { Kept, Refreshed, Tested };
  struct Touch {
    Key key;
    Source source;
    Collider* a;
    Collider* b;
    std::vector<TouchPoint> points;
    Vector3 relativeVelocity;
    bool carried = false;
  };
  // Touches sorted by key once settled; buffers are cleared, not freed, between steps.
  using Touches = std::vector<Touch>;
  // A key packed into one number in the key's order (instance ids are positive ints), and the
  // touch's place in the list being settled: slots sort as two plain integers.
  struct Slot {
    uint64_t key;
    uint64_t place;
    auto operator<=>(const Slot&) const = default;
  };
  static uint64_t Packed(const Key& key);

  struct Scan {
    bool asleep = true;     // every object rests, and none is a kinematic body
    bool tracking = false;  // some object has touches to follow
  };
  static Scan Look(btCollisionWorld& world);
  static Key KeyOf(const Collider& x, const Collider& y, bool trigger);
  static void Add(Touches& list, Source source, Collider& x, Collider& y, const TouchPoint& onXY,
                  bool trigger);
  static void Settle(Touches& list, std::vector<Slot>& order, Touches& settled);
  static bool Holds(const Touches& list, const Key& key);
  void Carry(Touches& next);
  void ReadManifolds(btCollisionWorld& world, const LayerMatrix& layers, Touches& next);
  void TestPairs(btCollisionWorld& world, const LayerMatrix& layers, float step,
                 Touches& next) const;
  std::vector<ContactEvent> Diff(const Touches& next);

  Touches touching_;
  Touches seen_;  // what this step's sources saw, before settling
  Touches next_;
  std::vector<Slot> order_;
  // The last step found every object asleep.
  bool stillBefore_ = false;
  int pass_ = 0;
};

}  // namespace sv
