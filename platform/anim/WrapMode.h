#pragma once

namespace sv {

// What a clip does when its time runs past the end. Default takes the clip's own mode; Once
// plays to the end and stops; ClampForever holds the last pose and keeps playing.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

}  // namespace sv
