#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace arcade {

// A services object that makes itself: the first call of Get creates the object "Global",
// kept across scene loads, with the music and sound players and a configuration of its own
// (one audio source serves both players). The arcade's scenes carry their own services and
// never call it.
class Arcade_Global : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_Global";
  static constexpr const char* kName = "Global";
  static sv::Ref<Arcade_Global> instance;

  static Arcade_Global& Get();
  void Awake() override;
  void Start() override;
  void DoSomeThings();
};

}  // namespace arcade
