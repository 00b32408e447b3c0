#pragma once
#include <functional>
#include <utility>

#include "platform/tween/TweenCore.h"

namespace sv {

// A tween of one value reached through a getter and a setter: a float, a vector or a colour.
// The start value is read when the tween starts; a relative tween ends at start + endValue.
template <class T>
class ValueTween : public TweenCore {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  ValueTween(Getter get, Setter set, T endValue)
      : get_(std::move(get)), set_(std::move(set)), endValue_(endValue) {}

  bool MakeFrom(bool isRelative) override {
    if (!TargetAlive()) return false;
    MarkStartupDone();
    end_ = get_();
    start_ = isRelative ? end_ + endValue_ : endValue_;
    set_(start_);
    return true;
  }

 protected:
  void Startup() override {
    start_ = get_();
    end_ = relative ? start_ + endValue_ : endValue_;
  }
  void Apply(float eased, int loopIndex) override {
    set_(start_ + (end_ - start_) * (eased + static_cast<float>(loopIndex)));
  }

 private:
  Getter get_;
  Setter set_;
  T endValue_;
  T start_{};
  T end_{};
};

}  // namespace sv
