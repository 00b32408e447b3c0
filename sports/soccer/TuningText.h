#pragma once
#include <cstdio>
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace soccer {

// Shows a tuning value on a panel's label in a printf form ("%.2f", "%05.2fm").
inline void ShowValue(const sv::Ref<sv::Text>& label, const char* form, float value) {
  if (!label) return;
  char text[32];
  std::snprintf(text, sizeof text, form, value);
  label->SetText(text);
}

}  // namespace soccer
