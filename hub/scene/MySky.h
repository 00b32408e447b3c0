#pragma once
#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace hub {

enum class UVDirection { X = 0, Y = 1, XY = 2 };

// Scrolls its renderer's texture (a sky, a band of clouds) on real time, so the scroll goes on
// while the game's time is paused.
class MySky : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "MySky";
  UVDirection uvDirection = UVDirection::X;
  float xSpeed = 0;  // texture units per real second
  float ySpeed = 0;

  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  sv::MaterialPtr materail;
  float preRealTime = 0;
};

}  // namespace hub
