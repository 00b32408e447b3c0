/*
 * Reads a level number from the button's caption and makes a click load that level's scene through
 * LSCanvas.
 */
#include "sports/axe/LevelNumber.h"

#include <charconv>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "sports/axe/AxeProgress.h"
#include "sports/axe/LSCanvas.h"

namespace axe {

void LevelNumber::Start() { LevelLoadFunction(); }

void LevelNumber::LevelLoadFunction() {
  auto* button = gameObject()->GetComponent<sv::Button>();
  auto* caption = gameObject()->GetComponentInChildren<sv::Text>();
  if (!button || !caption || !selection) return;
  const std::string& text = caption->text();
  int level = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
  // The whole caption must be a number: "12a" stops the parse early, an empty text gives an error,
  // and "0" is below the first level.
  if (error != std::errc{} || end != text.data() + text.size() || level < 1) {
    sv::Debug::LogWarning("Level button without a level number: \"" + text + "\"");
    return;
  }
  // Old bindings are dropped first, so calling this again leaves one load per click.
  button->onClick = {};
  button->onClick.Bind(*selection, "LevelLoad", AxeProgress::LevelScene(level));
}

}  // namespace axe
