#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui2d/UIEventReceiver.h"

namespace sv {

class UIAtlas;
class UILabel;

// A choice among texts. A click on it opens the list of `items` below its widget; a click on
// an item makes it the value and closes the list, a press anywhere else just closes it. A new
// value shows in `textLabel` and raises `onChange`.
class UIPopupList : public Component, public UIEventReceiver {
 public:
  static constexpr std::string_view kClassName = "UIPopupList";
  std::vector<std::string> items;
  Ref<UILabel> textLabel;
  int fontSize = 16;
  float itemHeight = 24;
  float padding = 6;
  Color backgroundColor{0.15f, 0.15f, 0.2f, 0.95f};
  Color textColor = Color::white();
  Color highlightColor{1, 0.85f, 0.3f, 1};
  std::shared_ptr<UIAtlas> atlas;
  std::string backgroundSprite;
  Event<> onChange;

  const std::string& value() const { return value_; }
  // Raises onChange when the value changed.
  void SetValue(std::string value);
  bool isOpen() const { return bool(list_); }
  void Show();
  void Close();

  void OnClick() override;
  void OnDisable() override { Close(); }

 private:
  void AddItem(Transform& list, const std::string& item, float y, float width, int depth);

  std::string value_;
  Ref<GameObject> list_;
};

}  // namespace sv
