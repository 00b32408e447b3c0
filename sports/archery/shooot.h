#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"
#include "platform/math/Vector3.h"

namespace sv {
class Camera;
class Transform;
}  // namespace sv

namespace archery {

// The bow: holding the screen draws it (the aim camera zooms in), letting go after more than
// 0.3 s shoots one arrow where the camera looks. One arrow flies at a time; the arrow frees
// the bow when it is done.
class shooot : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "shooot";
  static constexpr const char* kBowKey = "Bow";
  static constexpr float kShortestDraw = 0.3f;
  static constexpr float kZoomStep = 0.5f;  // degrees per frame of the hold
  static constexpr float kStringPull = 0.5f;  // how far the string comes back at full draw
  static constexpr float kSway = 0.015f;      // the held bow's wobble
  enum class GameStates { menu = 0, game = 1, gameOver = 2 };

  static int AvlblMoves;
  static int hittedTargets;
  static int TragetNo;

  sv::Template arrow;
  sv::Ref<sv::Camera> aimCam;
  sv::Ref<sv::Camera> arrowCam;
  sv::Ref<sv::GameObject> crossHair;
  sv::Ref<sv::GameObject> arrowGO;
  bool isShooting = false;
  bool isDrawingBow = false;
  float fovMax = 60;
  float fovMin = 45;
  float fovAkt = 60;
  float windSpeed = 0;
  int level = 0;
  int NoOfMoves = 3;
  int NoOfTarget = 0;
  sv::Ref<sv::GameObject> StartGame;
  GameStates gameState = GameStates::menu;
  float startTime = 0;
  float endTime = 0;

  void Start() override;
  void Update() override;

  void setLevel(int level);
  void BowSelector(int bow);
  void Shooting(bool value) { isShooting = value; }

 private:
  void Release();
  void Hold();
  void Shoot();
  // The drawn bow: its string pulled back by `draw` (0 slack, 1 full) and a slight wobble.
  void ShowDraw(float draw);

  sv::Ref<sv::Transform> bowModel_;
  sv::Vector3 bowRest_;
};

}  // namespace archery
