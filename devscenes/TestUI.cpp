/*
 * Opens the assigned dialog at start, if there is one, and exposes the click handler by name
 * through a method table.
 */
#include "devscenes/TestUI.h"

#include "platform/core/MethodTable.h"
#include "platform/log/Debug.h"

namespace devscenes {

void TestUI::Start() {
  if (ui) ui->Show();
}

void TestUI::OnClick() { sv::Debug::Log("ss"); }

const sv::MethodTable& TestUI::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<TestUI>().Add("OnClick", &TestUI::OnClick);
  return table;
}

}  // namespace devscenes
