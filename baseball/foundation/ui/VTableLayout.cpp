/*
 * Turns row heights into offsets, resting scroll values and the place of a pinned header. Offsets
 * count downwards as positive numbers while y grows upwards, so an edge at offset d lies at the
 * container's y minus d. Nothing is kept between calls.
 */
#include "baseball/foundation/ui/VTableLayout.h"

#include <numeric>

namespace baseball {

// Sums the heights before the index, so an index equal to the size is still valid here and gives
// the total.
float VTableLayout::TopOffset(const std::vector<float>& heights, int index) {
  return std::accumulate(heights.begin(), heights.begin() + index, 0.0f);
}

float VTableLayout::CentreOffset(const std::vector<float>& heights, int index) {
  return TopOffset(heights, index) + heights[index] / 2;
}

float VTableLayout::BottomOffset(const std::vector<float>& heights, int index) {
  return TopOffset(heights, index) + heights[index];
}

std::vector<float> VTableLayout::CentreOffsets(const std::vector<float>& heights) {
  std::vector<float> centres;
  centres.reserve(heights.size());
  float top = 0;
  for (float h : heights) {
    centres.push_back(top + h / 2);
    top += h;
  }
  return centres;
}

float VTableLayout::TotalHeight(const std::vector<float>& heights) {
  return std::accumulate(heights.begin(), heights.end(), 0.0f);
}

int VTableLayout::InsertIndex(int index, int count) {
  if (index < 0) return 0;
  return index >= count ? count : index;
}

float VTableLayout::ClampRelease(float target, float topMarker, float bottomMarker, float total) {
  // With markers 0 and -300, a list 500 high released at 400 rests at 200. One 100 high is first
  // sent to -200, and the top test, being last, brings it back to 0.
  if (target - total > bottomMarker) target = bottomMarker + total;
  if (target < topMarker) target = topMarker;
  return target;
}

float VTableLayout::BottomScroll(float topMarker, float bottomMarker, float total) {
  return bottomMarker + total - topMarker;
}

std::optional<float> VTableLayout::ScrollShowing(float scroll, float topMarker, float bottomMarker,
                                                 float itemTop, float itemBottom) {
  // An item taller than the area can stick out at both ends; testing the top first lines up its
  // top edge.
  if (itemTop < -topMarker) return scroll + topMarker + itemTop;
  if (itemBottom > -bottomMarker) return scroll + bottomMarker + itemBottom;
  return std::nullopt;
}

VTableLayout::Sticky VTableLayout::PlaceSticky(const std::vector<float>& heights,
                                               const std::vector<bool>& sticky, float containerY,
                                               float topMarker) {
  Sticky out;
  // Top edges in table space, from the items' places in the list (not where a header was
  // pinned last frame).
  float offset = 0;
  float nextTop = 0;
  for (int i = 0; i < int(heights.size()); offset += heights[i], ++i) {
    if (!sticky[i]) continue;
    const float top = containerY - offset;
    if (top <= topMarker) {
      out.next = i;
      nextTop = top;
      break;
    }
    out.pinned = i;
  }
  if (out.pinned < 0) return out;
  const float h = heights[out.pinned];
  float wanted = topMarker - h / 2;
  // Heights 20, 50, 20 with headers first and last, container at 60, marker 0: the next top is
  // -10, so the pinned centre moves from -10 up to 0 and its local y is -60.
  if (out.next >= 0 && topMarker - nextTop < h) wanted = nextTop + h / 2;
  out.pinnedLocalY = wanted - containerY;
  return out;
}

}  // namespace baseball
