/*
 * Assembles the common parts of a casual game's scene through static helpers that keep no state
 * between calls. All but Celebration return a reference to what they made, so the caller can
 * adjust it or wire it to its game. Gauge, Hint and Instruction need a parent, for which the
 * transform from Canvas serves, and get their boxes and labels from CanvasKit. Looping, Sound and
 * Celebration add components to objects that already exist.
 */
#include "hub/ballpump/CasualStage.h"

#include "hub/CanvasKit.h"
#include "hub/MainCanvasScript.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/services/Haptics.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hub {

sv::Camera& CasualStage::View(const sv::Vector3& eye, const sv::Vector3& target, float fieldOfView,
                              const sv::Color& sky) {
  sv::GameObject& view = *sv::GameObject::Create("Main Camera");
  view.SetTag("MainCamera");
  auto& camera = *view.AddComponent<sv::Camera>();
  camera.fieldOfView = fieldOfView;
  camera.backgroundColor = sky;
  // LookAt turns the camera from where it stands, so the position has to be set first.
  view.transform()->SetPosition(eye);
  view.transform()->LookAt(target);

  sv::GameObject& sun = *sv::GameObject::Create("Directional Light");
  sun.AddComponent<sv::Light>()->intensity = 1.1f;
  // A directional light shines alike everywhere, so its angles matter and its position is left
  // alone.
  sun.transform()->SetEulerAngles({40, -30, 0});

  sv::GameObject::Create("Haptics")->AddComponent<sv::Haptics>();
  return camera;
}

sv::GameObject& CasualStage::Shape(sv::PrimitiveType type, const std::string& name,
                                   sv::Transform* parent, const sv::Vector3& position,
                                   const sv::Vector3& scale, const sv::Color& color,
                                   const sv::Vector3& euler) {
  sv::GameObject& shape = *sv::Primitives::Create(type, name, parent);
  shape.transform()->SetLocalPosition(position);
  shape.transform()->SetLocalEulerAngles(euler);
  // The scale is local too: 0.5 under a parent scaled by 2 comes out as 1 in the scene.
  shape.transform()->SetLocalScale(scale);
  shape.GetComponent<sv::MeshRenderer>()->material()->color = color;
  return shape;
}

sv::Transform& CasualStage::Canvas() {
  sv::GameObject& root = *sv::GameObject::Create("GameCanvas");
  CanvasKit::MakeCanvas(root, 0);
  return *root.transform();
}

sv::Slider& CasualStage::Gauge(const std::string& name, sv::Transform& parent, sv::Vector2 size,
                               sv::Vector2 position, float maxValue,
                               sv::Slider::Direction direction, const sv::Color& fill) {
  auto& track = CanvasKit::Box(name, parent, size, position);
  CanvasKit::Fill(track, {0.08f, 0.1f, 0.16f, 1}, false);
  auto& area = CanvasKit::Cover("Fill Area", *track.transform());
  // The negative size delta makes the area 8 units smaller than the track each way, so a 200 by 30
  // track keeps a dark rim around a 192 by 22 area.
  area.SetSizeDelta({-8, -8});
  auto& bar = CanvasKit::Cover("Fill", *area.transform());
  CanvasKit::Fill(bar, fill, false);

  auto& gauge = *track.gameObject()->AddComponent<sv::Slider>();
  // The player cannot drag it; the game moves it with SetValue. This puts the slider in its
  // disabled state, whose colour is set next.
  gauge.SetInteractable(false);
  gauge.colors.disabled = sv::Color::white();  // a display, not a greyed-out control
  gauge.direction = direction;
  gauge.fillRect = &bar;
  // The range comes before the value. With a maximum of 5, a value of 2 fills two fifths of the
  // area.
  gauge.SetMaxValue(maxValue);
  gauge.SetValue(0);
  return gauge;
}

sv::Text& CasualStage::Hint(const std::string& name, sv::Transform& parent, const std::string& text,
                            sv::Vector2 size, sv::Vector2 position, int fontSize) {
  return CanvasKit::Label(CanvasKit::Box(name, parent, size, position), text, fontSize,
                          sv::Color::white());
}

// White on a dark plate reads on any ground, the light sky and the beige room included.
sv::GameObject& CasualStage::Instruction(const std::string& name, sv::Transform& parent,
                                         const std::string& text, sv::Vector2 size,
                                         sv::Vector2 position, int fontSize) {
  auto& plate = CanvasKit::Box(name, parent, size, position);
  CanvasKit::Fill(plate, {0, 0, 0, 0.6f}, false);
  // The text is a child of the plate, so hiding or moving the plate takes the text with it.
  CanvasKit::Label(CanvasKit::Cover("Text", *plate.transform()), text, fontSize,
                   sv::Color::white());
  return *plate.gameObject();
}

sv::Animator& CasualStage::Looping(sv::GameObject& object, std::shared_ptr<sv::AnimationClip> clip,
                                   bool enabled) {
  // This changes the clip itself, so anything else sharing the clip loops as well.
  clip->SetWrapMode(sv::WrapMode::Loop);
  auto controller = std::make_shared<sv::AnimatorController>(clip->name());
  controller->AddState(clip->name(), clip);
  auto& animator = *object.AddComponent<sv::Animator>();
  animator.SetController(controller);
  animator.SetEnabled(enabled);
  return animator;
}

// Does not show the celebration: it moves the object and adds a source that plays on awake.
// Without a particlework object nothing happens.
void CasualStage::Celebration(MainCanvasScript& chain, const sv::Vector3& at) {
  sv::GameObject* party = chain.particlework.get();
  if (!party) return;
  party->transform()->SetPosition(at);
  Sound(*party, "Sound/LevelWinTune", false, true);
}

// Each call adds another source, so one object can carry several sounds.
sv::AudioSource& CasualStage::Sound(sv::GameObject& object, const std::string& clip, bool loop,
                                    bool playOnAwake) {
  auto& source = *object.AddComponent<sv::AudioSource>();
  source.clip = sv::AudioClip::Load(clip);
  source.loop = loop;
  source.playOnAwake = playOnAwake;
  return source;
}

}  // namespace hub
