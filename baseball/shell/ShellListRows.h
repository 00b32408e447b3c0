#pragma once
#include <string>

#include "baseball/foundation/ui/TableItemId.h"

namespace sv {
class GameObject;
struct Template;
}  // namespace sv

namespace baseball {

class UIVTable;

// Rows of the shell's scrolling lists, made from their templates.
class ShellListRows {
 public:
  // A copy of the template appended to the list under the id, its drags scrolling the list;
  // none (and nothing added) without a list or when the template cannot be copied.
  static sv::GameObject* Add(UIVTable* table, const sv::Template& tmpl, const TableItemId& id);
  // A title row (TeamRosterSectionTitleItem) showing the text, keyed by the empty id.
  static void AddTitle(UIVTable* table, const sv::Template& tmpl, const std::string& title);
};

}  // namespace baseball
