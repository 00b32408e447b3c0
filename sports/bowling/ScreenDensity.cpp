/*
 * Sorts a screen into a size class by its pixel area and finds the font to use for that class. The
 * result of ofFonts is the density scaledFont expects, since of cannot return XHDPI.
 */
#include "sports/bowling/ScreenDensity.h"

#include <map>
#include <utility>

namespace bowling {

int ScreenDensity::of(int width, int height) {
  // Widened before multiplying so that large sizes cannot overflow int. 480 x 800 is 384000, just
  // inside HDPI; 320 x 480 is 153600, just inside MDPI.
  const long long area = static_cast<long long>(width) * height;
  if (area >= HDPI_BELOW) return HDPI;
  return area >= MDPI_BELOW ? MDPI : LDPI;
}

int ScreenDensity::ofFonts(int width, int height) {
  if (static_cast<long long>(width) * height >= XHDPI_BELOW) return XHDPI;
  return of(width, height);
}

std::string ScreenDensity::scaledFont(const std::string& font, int density) {
  // HDPI has no entries, so its fonts keep the name they were asked for by.
  static const std::map<std::pair<int, std::string>, std::string> kStandIns = {
      {{XHDPI, "brlnsr32"}, "Fonts/brlnsr72"}, {{XHDPI, "brlnsr24"}, "Fonts/brlnsr48"},
      {{XHDPI, "brlnsr18"}, "Fonts/brlnsr32"}, {{MDPI, "brlnsr32"}, "Fonts/brlnsr24"},
      {{MDPI, "brlnsr24"}, "Fonts/brlnsr18"},  {{MDPI, "brlnsr18"}, "Fonts/brlnsr12"},
      {{LDPI, "brlnsr108"}, "Fonts/brlnsr32"}, {{LDPI, "brlnsr32"}, "Fonts/brlnsr18"},
      {{LDPI, "brlnsr24"}, "Fonts/brlnsr12"},  {{LDPI, "brlnsr18"}, "Fonts/brlnsr12"},
  };
  const auto found = kStandIns.find({density, font});
  return found == kStandIns.end() ? font : found->second;
}

}  // namespace bowling
