/*
 * Makes outfits by giving each colour a new material of its own, so two kits built here share
 * none.
 */
#include "platform/figure/FigureKit.h"

namespace sv {

FigureKit FigureKit::Colors(const Color& skin, const Color& hair, const Color& shirt,
                            const Color& trousers, const Color& socks, const Color& shoes) {
  FigureKit kit;
  // Must follow the order of FigureSlot, because slot i takes colour i.
  const std::array<Color, kFigureSlotCount> colors{skin, hair, shirt, trousers, socks, shoes};
  for (int i = 0; i < kFigureSlotCount; ++i) {
    kit.slots[i] = std::make_shared<Material>();
    kit.slots[i]->color = colors[i];
  }
  return kit;
}

FigureKit FigureKit::Plain() {
  return Colors({0.88f, 0.69f, 0.55f}, {0.23f, 0.15f, 0.09f}, {0.93f, 0.93f, 0.9f},
                {0.55f, 0.56f, 0.6f}, {0.15f, 0.2f, 0.4f}, {0.12f, 0.12f, 0.13f});
}

}  // namespace sv
