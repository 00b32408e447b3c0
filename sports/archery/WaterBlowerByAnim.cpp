/*
 * Registers OnStoneFall by name for the lever's clip and passes the call on to the stone count
 * shared through WaterUpScript.
 */
#include "sports/archery/WaterBlowerByAnim.h"

#include "sports/archery/WaterUpScript.h"

namespace archery {

void WaterBlowerByAnim::OnStoneFall() { WaterUpScript::StoneFell(); }

const sv::MethodTable& WaterBlowerByAnim::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<WaterBlowerByAnim>().Add("OnStoneFall", &WaterBlowerByAnim::OnStoneFall);
  return table;
}

}  // namespace archery
