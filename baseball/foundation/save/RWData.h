#pragma once
#include <memory>
#include <string>

#include "baseball/foundation/save/RecordCodec.h"
#include "baseball/foundation/save/SaveSlot.h"

namespace baseball {

// Base of the records saved whole as JSON text under a preference key. Self is the record type:
// its member list (Self::Members()) gives the text.
template <class Self>
class RWData {
 public:
  std::string ToJsonString() const { return RecordCodec::ToText(static_cast<const Self&>(*this)); }

  // Stores the text under the key; the caller flushes the store (StoreManager.Save does).
  void Save(const std::string& prefsKey) const { SaveSlot::Put(prefsKey, ToJsonString()); }

  // The record under the key; a new one when the key is missing or empty, or when its text is
  // not a JSON object (that text is then kept aside, see SaveSlot::KeepDamaged). A member whose
  // value is of the wrong kind keeps its constructor's value, with an error line naming it.
  static std::shared_ptr<Self> Load(const std::string& prefsKey) {
    auto record = std::make_shared<Self>();
    const std::string text = SaveSlot::Text(prefsKey);
    if (text.empty()) return record;
    try {
      for (const SaveFormatError& fault : RecordCodec::FromText(text, *record)) {
        SaveSlot::ReportMember(prefsKey, fault.what());
      }
    } catch (const SaveFormatError& e) {
      SaveSlot::KeepDamaged(prefsKey, text, e.what());
      return std::make_shared<Self>();
    }
    return record;
  }

 protected:
  RWData() = default;
};

}  // namespace baseball
