/*
 * Runs one showing of a floating text, from enabling to the moment it disables itself. Enabling
 * places it and sets its starting turn and scale; each physics step then moves it, turns it and,
 * once the delay has passed, lowers its alpha. Disabling restores the alpha and the timer, so the
 * same object can be shown again.
 */
#include "basketball/suite/court/TextAnimate.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace suite {

namespace {
constexpr float kFaded = 0.01f;
}

// Taken before any drift, so a text shown again without a pivot starts from its authored place.
void TextAnimate::Awake() { startPos = transform()->localPosition(); }

void TextAnimate::OnEnable() {
  sv::Transform& t = *transform();
  t.SetLocalScale(sv::Vector3::one());
  if (auto* text = gameObject()->GetComponent<sv::Text>()) color = text->color();
  sv::Camera* camera = sv::Camera::main();
  if (pivot && camera) {
    t.SetPosition(camera->WorldToScreenPoint(pivot->position()));
  } else {
    t.SetLocalPosition(startPos);
  }
  // One degree short of a half turn, so the way back to upright has a definite shorter side.
  if (rotate) t.SetLocalEulerAngles({0, 0, -179});
  if (scale) {
    sv::Tweens::NewSequence().Append(sv::Tweens::Scale(t, 1.2f, 0.1f)).Append(sv::Tweens::Scale(t, 1.0f, 0.1f));
  }
}

void TextAnimate::FixedUpdate() {
  const float step = sv::Time::fixedDeltaTime();
  timer += step;
  auto* text = gameObject()->GetComponent<sv::Text>();
  if (timer > fadeDelay && text) {
    sv::Color c = text->color();
    if (c.a <= kFaded) {
      gameObject()->SetActive(false);
      return;
    }
    // The fade goes by physics steps, not seconds: at fadeSpeed 4 alpha loses 0.04 a step, about
    // 25 steps from full.
    c.a -= fadeSpeed * 0.01f;
    text->SetColor(c);
  }
  sv::Transform& t = *transform();
  // A speed of 1 moves the text 100 local units a second, whatever the step length.
  t.SetLocalPosition(t.localPosition() + sv::Vector3(step * 100 * xSpeed, step * 100 * ySpeed, 0));
  if (rotate) t.SetLocalRotation(sv::Quaternion::Lerp(t.localRotation(), sv::Quaternion::identity(), step * 10));
}

void TextAnimate::OnDisable() {
  if (auto* text = gameObject()->GetComponent<sv::Text>()) {
    sv::Color c = text->color();
    // The fade leaves alpha near zero; without this the next showing would be invisible from its
    // start.
    c.a = 1;
    text->SetColor(c);
  }
  timer = 0;
}

}  // namespace suite
