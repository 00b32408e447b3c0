#pragma once

namespace tennis {

// The objects the match creates while it runs: the ball, its marks on the court (bounce,
// out, fire crater), the power-up, a visitor of the crowd and the pieces of a broken target.
class TennisTemplates {
 public:
  static constexpr const char* kBall = "Tennis ball";
  static constexpr const char* kBounceMark = "Tennis bounce mark";
  static constexpr const char* kOutMark = "Tennis out mark";
  static constexpr const char* kCrater = "Tennis crater";
  static constexpr const char* kPowerup = "Tennis power-up";
  static constexpr const char* kVisitor = "Tennis visitor";
  static constexpr const char* kBrokenTarget = "Tennis broken target";

  static void Register();
};

}  // namespace tennis
