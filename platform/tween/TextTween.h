#pragma once
#include <string>

#include "platform/tween/TweenCore.h"

namespace sv {

class Text;

// Types a text into a UI text: the new text's characters appear one by one in place of the
// old one's (rich-text tags come whole and are not counted).
class TextTween : public TweenCore {
 public:
  TextTween(Text& text, std::string to, bool richText);

 protected:
  void Startup() override;
  void Apply(float eased, int) override;

 private:
  Text* text_;  // reached only while the target (this text) lives
  std::string to_;
  bool rich_;
  std::string from_;
  int length_ = 0;
};

}  // namespace sv
