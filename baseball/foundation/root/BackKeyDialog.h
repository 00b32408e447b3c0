#pragma once
#include "platform/core/Component.h"

namespace baseball {

// What the back key needs of a baseball dialog (the dialog base UIDialog is one): a component
// whose class name is its identity on the back-key stack, and that can be closed.
class BackKeyDialog : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "BackKeyDialog";
  // Closes the dialog; a dialog with its own closing steps overrides it.
  virtual void Close() = 0;
};

}  // namespace baseball
