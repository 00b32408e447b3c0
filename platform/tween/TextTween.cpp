#include "platform/tween/TextTween.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace sv {

TextTween::TextTween(Text& text, std::string to, bool richText)
    : text_(&text), to_(std::move(to)), rich_(richText) {
  ease = Ease::Linear;
}

void TextTween::Startup() {
  from_ = text_->text();
  length_ = RichText::VisibleLength(to_, rich_);
}

void TextTween::Apply(float eased, int) {
  // A character shows once its share of the time has passed (the small margin keeps float
  // error from holding back the last one).
  const int shown = std::clamp(static_cast<int>(std::floor(eased * length_ + 1e-4f)), 0, length_);
  const size_t replaced = RichText::Prefix(from_, shown, rich_).size();
  text_->SetText(RichText::Prefix(to_, shown, rich_) + from_.substr(replaced));
}

}  // namespace sv
