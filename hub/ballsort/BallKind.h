#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace sv {
class GameObject;
class Transform;
}  // namespace sv

namespace hub {

// A kind of ball of the sorting games. Its object name is its kind; its colour is what most
// players sort by, and its mark (a number on the ball) is what a player who cannot tell the
// colours apart sorts by.
struct BallKind {
  char code;  // the letter the authored layouts use
  std::string name;
  sv::Color color;
  std::string mark;
  sv::Color ink;

  static const std::vector<BallKind>& All();
  // The kind of that letter; a letter no kind uses is logged and reads as the first kind.
  static const BallKind& Of(char code);

  // A ball of this kind, `diameter` across, named after the kind, with its mark on the side
  // that looks along `towardViewer` (upright along `up`) so the camera reads it.
  sv::GameObject& Make(float diameter, sv::Transform* parent, sv::Vector3 towardViewer,
                       sv::Vector3 up = sv::Vector3::up()) const;
};

}  // namespace hub
