/*
 * Shows short-lived score texts and animated objects that deactivate themselves when they are
 * done. PlusScoreText plays its pop from code whenever it is enabled, while ScoreAnimate restores
 * its saved pose on enabling. Their closing methods are also listed by name in method tables. To
 * show one again, activate its object again.
 */
#include "basketball/suite/court/PlusScoreText.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace suite {
namespace {

void Paint(sv::Text* text, const std::string& value, const std::vector<sv::Color>& colors, int index) {
  if (!text) return;
  text->SetText(value);
  // An index outside the list, such as -1, changes the text but leaves the colour as it was.
  if (index >= 0 && index < static_cast<int>(colors.size())) text->SetColor(colors[index]);
}

}  // namespace

void PlusScoreText::OnEnable() {
  sv::Transform& t = *transform();
  // The pop starts at 0.6 of full size, overshoots to 1.2 in the first 60 percent of popSeconds
  // and settles at 1 in the rest. With 0.5 s that is 0.3 s and 0.2 s, and then the hold begins.
  t.SetLocalScale(sv::Vector3::one() * 0.6f);
  sv::Tweens::NewSequence()
      .Append(sv::Tweens::Scale(t, 1.2f, popSeconds * 0.6f))
      .Append(sv::Tweens::Scale(t, 1.0f, popSeconds * 0.4f))
      .AppendInterval(holdSeconds)
      .AppendCallback([self = sv::Ref<PlusScoreText>(this)] {
        // The sequence can outlast the text, so the Ref is tested before use.
        if (self) self->AnimationComplete();
      });
}

void PlusScoreText::SetScore(const std::string& text, int colorIndex) {
  Paint(_scoreText.get(), text, _colors, colorIndex);
}

void PlusScoreText::SetDesc(const std::string& text, int colorIndex) {
  Paint(_descText.get(), text, _descColors, colorIndex);
}

void PlusScoreText::AnimationComplete() { gameObject()->SetActive(false); }

// Animation events end the pops by name.
const sv::MethodTable& PlusScoreText::Methods() const {
  // Built on the first call and then shared by all instances. The string is what callers look up,
  // so renaming the method must leave it matching the animation events.
  static const sv::MethodTable table = sv::MethodTable::Of<PlusScoreText>().Add(
      "AnimationComplete", &PlusScoreText::AnimationComplete);
  return table;
}

std::string PlusScoreText::PointsText(int points) { return "+" + std::to_string(points) + " pts!"; }

// Remembers the pose and colour the object was set up with, before an animation changes them.
void ScoreAnimate::Awake() {
  position_ = transform()->localPosition();
  scale_ = transform()->localScale();
  euler_ = transform()->localEulerAngles();
  if (auto* text = gameObject()->GetComponent<sv::Text>()) color_ = text->color();
}

// An earlier run may have left the object moved, scaled, turned or faded, so each activation
// starts again from the saved state. Without a text the colour step is skipped.
void ScoreAnimate::OnEnable() {
  transform()->SetLocalPosition(position_);
  transform()->SetLocalScale(scale_);
  transform()->SetLocalEulerAngles(euler_);
  if (auto* text = gameObject()->GetComponent<sv::Text>()) text->SetColor(color_);
}

void ScoreAnimate::AnimationComplete() { gameObject()->SetActive(false); }

const sv::MethodTable& ScoreAnimate::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<ScoreAnimate>().Add(
      "AnimationComplete", &ScoreAnimate::AnimationComplete);
  return table;
}

// Switches off the whole object, not just this component, so its children disappear with it.
void AnimateComplete::Hide() { gameObject()->SetActive(false); }

const sv::MethodTable& AnimateComplete::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<AnimateComplete>().Add("Hide", &AnimateComplete::Hide);
  return table;
}

}  // namespace suite
