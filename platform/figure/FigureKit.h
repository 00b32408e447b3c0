#pragma once
#include <array>

#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace sv {

// The material slots of a figure: each colours one region of the body.
enum class FigureSlot { Skin, Hair, Shirt, Trousers, Socks, Shoes };
inline constexpr int kFigureSlotCount = 6;

// A whole outfit: one material per slot. An empty slot leaves the figure's material there.
struct FigureKit {
  std::array<MaterialPtr, kFigureSlotCount> slots;

  MaterialPtr& operator[](FigureSlot slot) { return slots[static_cast<int>(slot)]; }
  const MaterialPtr& operator[](FigureSlot slot) const { return slots[static_cast<int>(slot)]; }

  // A kit of plain lit colours, in slot order.
  static FigureKit Colors(const Color& skin, const Color& hair, const Color& shirt,
                          const Color& trousers, const Color& socks, const Color& shoes);
  // White shirt and grey trousers: what a figure wears before it is dressed.
  static FigureKit Plain();
};

}  // namespace sv
