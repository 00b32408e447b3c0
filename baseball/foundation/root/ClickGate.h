#pragma once

namespace sv {
class Collider;
}

namespace baseball {

// What the back key asks of the in-match screen (UIPlaying): whether a click is allowed now;
// a click on no collider is the back key's.
class ClickGate {
 public:
  virtual ~ClickGate() = default;
  virtual bool ProposeClick(sv::Collider* collider) = 0;
};

}  // namespace baseball
