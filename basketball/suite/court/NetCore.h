#pragma once
#include <array>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Cloth.h"

namespace sv {
class SphereCollider;
}

namespace suite {

// The hoop's net: a cloth that catches the first ten balls of the scene; later balls pass
// through it.
class NetCore : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "NetCore";
  static constexpr int kSlots = 10;
  static sv::Ref<NetCore> share;

  sv::Ref<sv::Cloth> _net;

  void Awake() override;
  // False when all ten slots are taken.
  bool addBallCollider2Net(sv::SphereCollider* collider);

 private:
  std::array<sv::ClothSphereColliderPair, kSlots> _colPair;
};

}  // namespace suite
