/*
 * Keeps two static flags, shared by all banners, that show whether one is playing and whether one
 * has played since the last Awake. The method table lets startAnimation and endAnimation be called
 * by name.
 */
#include "sports/bowling/WordAnimation.h"

namespace bowling {

bool WordAnimation::animationing = false;
bool WordAnimation::animated = false;

void WordAnimation::Awake() { animated = false; }

void WordAnimation::startAnimation() {
  animationing = true;
  animated = true;
}

void WordAnimation::endAnimation() { animationing = false; }

const sv::MethodTable& WordAnimation::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<WordAnimation>()
                                           .Add("startAnimation", &WordAnimation::startAnimation)
                                           .Add("endAnimation", &WordAnimation::endAnimation);
  return table;
}

}  // namespace bowling
