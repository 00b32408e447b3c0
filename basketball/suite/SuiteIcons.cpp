/*
 * Makes three round icons at run time as generated discs with a short text label, all through one
 * helper, so they share one size and differ in name, label, disc colour and ink colour.
 */
#include "basketball/suite/SuiteIcons.h"

#include "platform/render/GeneratedTextures.h"

namespace suite {
namespace {

constexpr int kSize = 48;

sv::Sprite Icon(const char* name, const char* label, sv::Color32 disc, sv::Color32 ink) {
  return sv::Sprite{name, sv::GeneratedTextures::Disc(label, disc, ink, kSize)};
}

}  // namespace

sv::Sprite SuiteIcons::Coin() { return Icon("Suite.Coin", "C", {255, 205, 60, 255}, {120, 70, 10, 255}); }
sv::Sprite SuiteIcons::Cash() { return Icon("Suite.Cash", "$", {80, 200, 110, 255}, {255, 255, 255, 255}); }
sv::Sprite SuiteIcons::Xp() { return Icon("Suite.Xp", "XP", {80, 130, 230, 255}, {255, 255, 255, 255}); }

}  // namespace suite
