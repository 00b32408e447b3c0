/*
 * Builds a ten-row table by cloning one template per level and filling each row from
 * GlobeData::fieldGet.
 */
#include "baseball/shell/DialogFieldLevel.h"

#include "baseball/foundation/common/GlobeData.h"
#include "baseball/shell/FieldItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace baseball {

void DialogFieldLevel::Setup() {
  for (int k = 0; k < 10; ++k) {
    sv::GameObject* row = sv::Templates::Instantiate(fieldItem.name, parent.get());
    if (!row) continue;
    row->transform()->SetLocalPosition({0, -k * height, 0});
    row->transform()->SetLocalScale(sv::Vector3::one());
    if (auto* item = row->GetComponent<FieldItem>()) {
      // Levels and the table count from 1 while k counts from 0: k = 2 sits at y -60 with the
      // default height and shows level 3 with fieldGet[3].
      item->Set(k + 1, GlobeData::fieldGet[static_cast<size_t>(k + 1)]);
    }
  }
}

const sv::MethodTable& DialogFieldLevel::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<DialogFieldLevel>().Add("Close", &DialogFieldLevel::Close);
  return table;
}

}  // namespace baseball
