#pragma once
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"
#include "platform/ui/Slider.h"

namespace sv {
class AnimationClip;
class Animator;
class AudioSource;
class Camera;
class GameObject;
class Text;
class Transform;
}  // namespace sv

namespace hub {

class MainCanvasScript;

// The pieces the casual games' scenes are built of: the view, plain shapes, the game's own
// canvas under the chain canvas, a gauge and sound sources.
class CasualStage {
 public:
  // The camera tagged "MainCamera" at `eye` looking at `target`, a sun, and the haptics manager
  // the games pulse through.
  static sv::Camera& View(const sv::Vector3& eye, const sv::Vector3& target, float fieldOfView,
                          const sv::Color& sky);
  // A primitive shape of a plain colour, placed and turned in `parent` (the scene's root when
  // null).
  static sv::GameObject& Shape(sv::PrimitiveType type, const std::string& name,
                               sv::Transform* parent, const sv::Vector3& position,
                               const sv::Vector3& scale, const sv::Color& color,
                               const sv::Vector3& euler = {});
  // The game's own overlay canvas, drawn below the chain canvas.
  static sv::Transform& Canvas();
  // A gauge that only the game moves: a dark track and a fill from the start of `direction`,
  // from 0 to `maxValue`.
  static sv::Slider& Gauge(const std::string& name, sv::Transform& parent, sv::Vector2 size,
                           sv::Vector2 position, float maxValue, sv::Slider::Direction direction,
                           const sv::Color& fill);
  // A hint in the canvas's units that lets the pointer through.
  static sv::Text& Hint(const std::string& name, sv::Transform& parent, const std::string& text,
                        sv::Vector2 size, sv::Vector2 position, int fontSize);
  // An instruction to the player: a hint on a dark plate, which reads on any ground; answers
  // the plate, which holds the text.
  static sv::GameObject& Instruction(const std::string& name, sv::Transform& parent,
                                     const std::string& text, sv::Vector2 size,
                                     sv::Vector2 position, int fontSize);
  // An animator on `object` that plays `clip` over and over while it is enabled.
  static sv::Animator& Looping(sv::GameObject& object, std::shared_ptr<sv::AnimationClip> clip,
                               bool enabled);
  // The chain's celebration, moved to `at`, with a tune as it shows.
  static void Celebration(MainCanvasScript& chain, const sv::Vector3& at);
  // A flat (2D) source on `object` with the sound named `clip`.
  static sv::AudioSource& Sound(sv::GameObject& object, const std::string& clip, bool loop,
                                bool playOnAwake);
};

}  // namespace hub
