/*
 * Compile-time names that tie the figures' code to the clips in their animation sets. The values
 * are the lookup keys, so a changed letter breaks the match with the clip, while renaming a
 * constant changes nothing at run time. The views point at string literals and stay valid for the
 * whole run.
 */
#pragma once
#include <string_view>

namespace baseball {

// The clip names every baseball figure's animation set carries; the figures play their clips
// by these names. medCatch and stretchCatch name one clip, and so do picherHide and backAway.
struct AnimationName {
  static constexpr std::string_view swingUp = "shang";
  static constexpr std::string_view swingDown = "xia";
  static constexpr std::string_view bunt = "chuji";
  // This value is also the beginning of idlePlayer's, so clip names have to be compared whole, not
  // by prefix.
  static constexpr std::string_view idleBatter = "daiji";
  static constexpr std::string_view throwBall = "touqiu";
  static constexpr std::string_view throwBallLeft = "zuoshoutouqiu";
  static constexpr std::string_view run = "paobu";
  static constexpr std::string_view idlePlayer = "daiji_bushou";
  static constexpr std::string_view highCatch = "jieqiu";
  // Code that reads this clip name back cannot tell whether medCatch or stretchCatch was asked
  // for.
  static constexpr std::string_view medCatch = "jieqiu_2";
  static constexpr std::string_view lowCatch = "jiedigunqiu";
  static constexpr std::string_view stretchCatch = "jieqiu_2";
  static constexpr std::string_view tossThrow = "chuanqiu";
  static constexpr std::string_view fieldingThrow = "chuanqiu_2";
  static constexpr std::string_view picherHide = "chushenqiu";
  static constexpr std::string_view slide = "qianglei";
  static constexpr std::string_view dive = "pulei_xiugai";
  static constexpr std::string_view idleThrow = "touqiudaiji";
  static constexpr std::string_view idleThrowLeft = "zuoshoutouqiu_daiji";
  static constexpr std::string_view idleCatcher = "bushoudaiji";
  static constexpr std::string_view catchCatcher = "bushou_jieqiu";
  static constexpr std::string_view catchCatcherLeftUp = "zuoshangjieqiu";
  static constexpr std::string_view catchCatcherRightUp = "youshangjieqiu";
  static constexpr std::string_view catchCatcherLeftDown = "zuoxiajieqiu";
  static constexpr std::string_view catchCatcherRightDown = "youxiajieqiu";
  static constexpr std::string_view errorBall = "jieqiushibai";
  // A clip of its own, although its name begins with the one picherHide and backAway share.
  static constexpr std::string_view hitByPitch = "chushenqiu_new";
  static constexpr std::string_view backAway = "chushenqiu";
  static constexpr std::string_view celebrate = "qingzu";
};

}  // namespace baseball
