#pragma once
#include "platform/core/Component.h"
#include "platform/time/Routine.h"

namespace soccer {

// The shared part of the demo turn drivers: the computer kicks `shootAfter` seconds after each
// new turn is ready while `AutoShoot` holds; at the end of its first frame the driver sets the
// scene up for its side of the game.
class AutoShootDriver : public sv::Component {
 public:
  float shootAfter = 1.5f;

  bool AutoShoot() const { return _autoShoot; }
  void SetAutoShoot(bool autoShoot) { _autoShoot = autoShoot; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 protected:
  // `cancelPending`: a new turn drops the kick still pending from the one before.
  explicit AutoShootDriver(bool cancelPending) : _cancelPending(cancelPending) {}
  // `AutoShoot` as the driver wakes.
  virtual bool AutoShootAtWake() const = 0;
  virtual void SetUpAtFirstFrame() = 0;

 private:
  sv::Routine FirstFrame();
  void OnNewTurn();

  bool _autoShoot = true;
  bool _cancelPending;
};

}  // namespace soccer
