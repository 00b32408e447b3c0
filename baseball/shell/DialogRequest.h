#pragma once
#include <functional>

#include "baseball/foundation/ui/UIDialog.h"
#include "baseball/shell/RequestType.h"
#include "platform/ui2d/UILabel.h"

namespace baseball {

// The shell's yes/no question; its title and text follow the request type. Also the rating
// prompt, whose layout carries its own texts.
class DialogRequest : public UIDialog {
 public:
  static constexpr std::string_view kClassName = "DialogRequest";
  sv::Ref<sv::UILabel> labelName;
  sv::Ref<sv::UILabel> labelInfo;
  std::function<void()> _YesAction;
  std::function<void()> _NoAction;
  RequestType type = RequestType::Restart;

  void Setup(RequestType requestType, std::function<void()> yes, std::function<void()> no);
  void YesAction();
  void NoAction();

  const sv::MethodTable& Methods() const override;
};

}  // namespace baseball
