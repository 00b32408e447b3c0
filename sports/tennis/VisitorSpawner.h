#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"
#include "platform/math/Vector3.h"
#include "platform/time/Routine.h"

namespace sv {
class Transform;
}

namespace tennis {

// The crowd in the stands: each seat (a child of one of the `rows`) is filled when the
// spawner starts, the more of them the further the user is in the tournament. The crowd jumps
// up after the player's point and sinks after the opponent's.
class VisitorSpawner : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "VisitorSpawner";
  static constexpr const char* kTournamentMatchKey = "Tournament Match Number";

  sv::Template visitor;
  std::vector<sv::Ref<sv::Transform>> rows;
  float randomPos = 0.15f;  // largest sideways shift from the seat
  float kidSize = 0.7f;
  float kidOffset = 0.12f;  // a child sits higher, to see over the rail

  void Cheer();
  void Disbelief();
  int filled() const { return static_cast<int>(visitors_.size()); }

  void Start() override;

 private:
  sv::Routine Move(float lift);
  std::vector<sv::Ref<sv::Transform>> visitors_;
  std::vector<sv::Vector3> seats_;  // where each visitor sits, same order
};

}  // namespace tennis
