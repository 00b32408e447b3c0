#pragma once
#include <string>

#include "baseball/foundation/ui/TableItemId.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"

namespace sv {
class GameObject;
class UILabel;
}  // namespace sv

namespace baseball {

class UIVTable;

// The list rows of the shops and the team upgrades: a copy of a row template appended to a
// list, and the section titles between rows.
class ShopRows {
 public:
  // The copy appended under `id`, its drags scrolling the list; none when the template
  // cannot be made.
  static sv::GameObject* Add(UIVTable& table, const sv::Template& prefab, TableItemId id = {});
  // A title row whose first label shows `title`.
  static void AddTitle(UIVTable& table, const sv::Template& prefab, const std::string& title);
  // Sets a label's text when the label is there.
  static void SetText(const sv::Ref<sv::UILabel>& label, const std::string& text);
};

}  // namespace baseball
