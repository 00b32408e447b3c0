#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Text;
}

namespace suite {

// A question with a confirm and a cancel button. Cancel switches the dialog off (which destroys
// it) before its listener runs; confirm leaves closing to its listener.
class ConfirmDialog : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ConfirmDialog";
  using Listener = std::function<void(sv::GameObject&)>;

  sv::Ref<sv::Text> _content;

  void Start() override;
  void OnDisable() override;
  void SetContent(const std::string& text);
  void AddConfirmListener(Listener listener) { _confirmListener = std::move(listener); }
  void AddCancelListener(Listener listener) { _cancelListener = std::move(listener); }
  void ConfirmCallback();
  void CancelCallBack();

  const sv::MethodTable& Methods() const override;

 private:
  Listener _confirmListener;
  Listener _cancelListener;
};

// A tip with a close button; taps on it stop there.
class TextDialogPanel : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TextDialogPanel";

  sv::Ref<sv::Text> _tipsText;

  void Start() override;
  void OnDisable() override;
  void SetText(const std::string& text);
  void CloseDialog();

  const sv::MethodTable& Methods() const override;
};

}  // namespace suite
