#pragma once
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace sv {
class GameObject;
}

namespace hub {

// The layouts a pairing game cycles through, by an integer key of its own.
class PairLayouts {
 public:
  // The stored layout index; one with no layout behind it (a damaged store) is logged and
  // gives the first layout.
  static int Stored(const std::string& key, int layouts);
  // Moves the stored index on by one, back to 0 after the last layout.
  static void Advance(const std::string& key, int layouts);
  // Hides every layout but `index`, which is shown.
  static void ShowOnly(const std::vector<sv::Ref<sv::GameObject>>& layouts, int index);
};

}  // namespace hub
