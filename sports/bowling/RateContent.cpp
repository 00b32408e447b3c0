/*
 * Writes kText into the text on its own object, if present.
 */
#include "sports/bowling/RateContent.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace bowling {

void RateContent::Start() {
  if (auto* text = gameObject()->GetComponent<sv::Text>()) text->SetText(kText);
}

}  // namespace bowling
