/*
 * Appends template copies to a scrolling list and fills in their labels, passing over rows or
 * labels that are missing.
 */
#include "baseball/shell/ShopRows.h"

#include "baseball/foundation/ui/UIVTable.h"
#include "baseball/shell/ShellMenu.h"
#include "platform/core/GameObject.h"
#include "platform/ui2d/UILabel.h"

namespace baseball {

sv::GameObject* ShopRows::Add(UIVTable& table, const sv::Template& prefab, TableItemId id) {
  sv::GameObject* row = sv::Templates::Instantiate(prefab.name);
  // Returns before the table is touched, so a failed copy leaves the list unchanged.
  if (!row) return nullptr;
  table.AddItem(row, std::move(id));
  ShellMenu::SetForwardEventsTarget(*row, table.gameObject());
  return row;
}

void ShopRows::AddTitle(UIVTable& table, const sv::Template& prefab, const std::string& title) {
  sv::GameObject* row = Add(table, prefab);
  // A row without a label still stays in the list, just untitled.
  if (auto* label = row ? row->GetComponentInChildren<sv::UILabel>(true) : nullptr) {
    label->SetText(title);
  }
}

void ShopRows::SetText(const sv::Ref<sv::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace baseball
