/*
 * Draws the suite's small marks in code, so no image file is involved. One helper turns a name, a
 * short label and two colours into a generated disc sprite; the public methods only choose its
 * arguments. Nothing is kept here, so each call builds its sprites again.
 */
#include "basketball/suite/court/SuiteIcons.h"

#include "platform/render/GeneratedTextures.h"

namespace suite {
namespace {

constexpr int kSize = 48;

sv::Sprite Icon(const char* name, const char* label, sv::Color32 disc, sv::Color32 ink, int size = kSize) {
  return sv::Sprite{name, sv::GeneratedTextures::Disc(label, disc, ink, size)};
}

}  // namespace

sv::Sprite SuiteIcons::Coin() { return Icon("Suite.Coin", "C", {255, 205, 60, 255}, {120, 70, 10, 255}); }
sv::Sprite SuiteIcons::Cash() { return Icon("Suite.Cash", "$", {80, 200, 110, 255}, {255, 255, 255, 255}); }
sv::Sprite SuiteIcons::Xp() { return Icon("Suite.Xp", "XP", {80, 130, 230, 255}, {255, 255, 255, 255}); }

// Red discs with white figures, clear on the white board whatever colour the edge takes.
std::vector<std::optional<sv::Sprite>> SuiteIcons::HoopBonuses() {
  constexpr sv::Color32 kDisc{200, 40, 30, 255}, kInk{255, 255, 255, 255};
  constexpr int kSign = 96;
  // The order is fixed at +2, +4, +6, ball, time, and a caller that picks a sign by index depends
  // on it. Each entry holds a sprite, though the element type allows an empty one.
  return {Icon("Suite.Bonus2", "+2", kDisc, kInk, kSign), Icon("Suite.Bonus4", "+4", kDisc, kInk, kSign),
          Icon("Suite.Bonus6", "+6", kDisc, kInk, kSign), Icon("Suite.BonusBall", "BALL", kDisc, kInk, kSign),
          Icon("Suite.BonusTime", "+5s", kDisc, kInk, kSign)};
}

}  // namespace suite
