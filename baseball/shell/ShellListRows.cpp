/*
 * Copies a row template, appends it to a list and links its drags to that list, with title rows
 * built on the same path.
 */
#include "baseball/shell/ShellListRows.h"

#include "baseball/foundation/ui/UIVTable.h"
#include "baseball/shell/ShellMenu.h"
#include "baseball/shell/TeamRosterSectionTitleItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"

namespace baseball {

sv::GameObject* ShellListRows::Add(UIVTable* table, const sv::Template& tmpl,
                                   const TableItemId& id) {
  if (!table) return nullptr;
  sv::GameObject* row = sv::Templates::Instantiate(tmpl.name);
  if (!row) return nullptr;
  table->AddItem(row, id);
  // Without this target a drag that starts on a row would not scroll the list.
  ShellMenu::SetForwardEventsTarget(*row, table->gameObject());
  return row;
}

void ShellListRows::AddTitle(UIVTable* table, const sv::Template& tmpl, const std::string& title) {
  sv::GameObject* row = Add(table, tmpl, TableItemId());
  if (!row) return;
  // A template lacking this component still leaves its row in the list, with its text unchanged.
  if (auto* item = row->GetComponent<TeamRosterSectionTitleItem>()) item->Set(title);
}

}  // namespace baseball
