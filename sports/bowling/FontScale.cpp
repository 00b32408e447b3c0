/*
 * On waking, measures the screen, asks `ScreenDensity` for the matching font name and, if that
 * differs, stores it and resizes the text on the same object.
 */
#include "sports/bowling/FontScale.h"

#include <cctype>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/Text.h"
#include "sports/bowling/ScreenDensity.h"

namespace bowling {
namespace {

// The size a font's name ends in ("Fonts/brlnsr48" is 48), 0 when it ends in none.
int SizeOf(const std::string& font) {
  size_t digits = font.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(font[digits - 1]))) --digits;
  // `std::stoi` throws on an empty string, so a name without trailing digits is answered first.
  return digits == font.size() ? 0 : std::stoi(font.substr(digits));
}

}  // namespace

void FontScale::Awake() {
  mWidth = sv::Screen::width();
  mHeight = sv::Screen::height();
  // Without a slash, `rfind` gives npos and adding 1 wraps to 0, which keeps the whole name.
  const std::string name = font.substr(font.rfind('/') + 1);
  const std::string scaled = ScreenDensity::scaledFont(name, ScreenDensity::ofFonts(mWidth, mHeight));
  // An unchanged name leaves `font` with its folder and the text with its size.
  if (scaled == name) return;
  font = scaled;
  if (auto* text = gameObject()->GetComponent<sv::Text>()) text->fontSize = SizeOf(font);
}

}  // namespace bowling
