#pragma once
#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace hub {

class SortingBallVertical;

// One tube of the tube sort: its balls bottom first, the lift point above it and its four
// resting places. A tap lifts the top ball or drops the lifted one here.
class TubeCollider : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TubeCollider";
  static constexpr size_t kCapacity = 4;
  // Moves are near-instant; the settle time keeps one tap from both lifting and dropping, and
  // the pause of every tube's collider keeps a second tap from landing mid-move.
  static constexpr float kMoveSeconds = 0.01f;
  static constexpr float kDropDelay = 0.02f;
  static constexpr float kSettleSeconds = 0.1f;
  static constexpr float kTapPause = 0.2f;

  std::vector<sv::Ref<sv::GameObject>> Thistubeobj;  // bottom first; the last is the top ball
  sv::Ref<sv::GameObject> Selecteposition;           // the lift point
  sv::Ref<sv::GameObject> placeHolder1;
  sv::Ref<sv::GameObject> placeHolder2;
  sv::Ref<sv::GameObject> placeHolder3;
  sv::Ref<sv::GameObject> placeHolder4;

  void OnMouseDown() override;
  void Animdown();
  bool checkwin() const;
  void Collidecall();
  // The resting place `n`, from 1 at the bottom to kCapacity at the top.
  sv::Ref<sv::GameObject>& placeHolder(size_t n);

  const sv::MethodTable& Methods() const override;

 private:
  void Lift(SortingBallVertical& game);
  void RequestDrop(SortingBallVertical& game);
  sv::Routine Settle(bool lifted);
};

}  // namespace hub
