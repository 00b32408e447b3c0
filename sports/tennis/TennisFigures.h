#pragma once
#include <string>

#include "platform/figure/FigureKit.h"
#include "platform/figure/FigureShape.h"
#include "platform/math/Vector3.h"

namespace sv {
class Figure;
class Transform;
}  // namespace sv

namespace tennis {

// The two players' bodies: a jointed figure dressed in an outfit, a racket in its right hand
// and the clips the match plays on it (stand, run, forehand swing, serve).
class TennisFigures {
 public:
  struct Look {
    sv::FigureShape shape;
    sv::FigureKit kit;
    sv::Color racket;
  };

  static Look PlayerLook();
  static Look OpponentLook();
  // A figure named `name` at `position`, facing `yaw`, dressed when it wakes from the user's
  // choice (`player`) or the tournament counter; `racket` receives the racket's place.
  static sv::Figure& Make(const std::string& name, const Look& look, const sv::Vector3& position,
                          float yaw, bool player, sv::Transform*& racket);
};

}  // namespace tennis
