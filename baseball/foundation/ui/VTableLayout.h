#pragma once
#include <optional>
#include <vector>

namespace baseball {

// The arithmetic of the baseball vertical list, apart from any object: items run downwards
// from the container's origin, each as high as its entry says. "Table space" is the list
// object's own space, in which the container moves up (its y grows) as the list scrolls on.
class VTableLayout {
 public:
  // Offsets below the container's origin of an item's top edge, centre and bottom edge.
  static float TopOffset(const std::vector<float>& heights, int index);
  static float CentreOffset(const std::vector<float>& heights, int index);
  static float BottomOffset(const std::vector<float>& heights, int index);
  static std::vector<float> CentreOffsets(const std::vector<float>& heights);
  static float TotalHeight(const std::vector<float>& heights);

  // Where an insertion lands: before the first item for a negative index, after the last for
  // one at or beyond the count.
  static int InsertIndex(int index, int count);

  // The container's y where a released list comes to rest, given where the fling would take
  // it and the markers of the visible area (table space): the last item no higher than the
  // bottom marker, then the first item no lower than the top marker, so a list shorter than
  // the area always returns to the top.
  static float ClampRelease(float target, float topMarker, float bottomMarker, float total);
  // The scroll that shows the last item at the bottom marker (negative for a short list).
  static float BottomScroll(float topMarker, float bottomMarker, float total);
  // The scroll that brings an item fully into view, or nothing when it is already. The markers
  // are in the container's space; the item's edges are offsets below its origin.
  static std::optional<float> ScrollShowing(float scroll, float topMarker, float bottomMarker,
                                            float itemTop, float itemBottom);

  // Section headers: the header that sits pinned under the top marker, the local y it takes in
  // the container (pushed up by the next header coming under it), and that next header, which
  // goes back to its place in the list. -1 where there is none.
  struct Sticky {
    int pinned = -1;
    float pinnedLocalY = 0;
    int next = -1;
  };
  static Sticky PlaceSticky(const std::vector<float>& heights, const std::vector<bool>& sticky,
                            float containerY, float topMarker);
};

}  // namespace baseball
