/*
 * Builds the figure's animation clips in code. A pose is a short list of bones with their angles,
 * sometimes shifted as a whole, and a clip is a row of such poses with rising key times. The small
 * functions below make one clip or one pose each, Make gathers the clips, and ClipLibrary hands
 * out that one shared set by name or as a whole. Fielding clips mostly begin at StandPose and
 * batting clips at Stance, so a change to either of these poses alters the start of many clips.
 */
#include "platform/figure/ClipLibrary.h"

#include "platform/anim/Animation.h"
#include "platform/figure/PoseClip.h"

namespace sv {
namespace {

using B = FigureBone;
using V = Vector3;
using Clip = std::shared_ptr<const AnimationClip>;
using L = ClipLibrary;

// Left and right differ only in the sign of z, so the pose is its own mirror image. Throw relies
// on this when it mirrors its last key.
FigurePose StandPose() {
  return {{B::UpperArmL, {0, 0, -7}},
          {B::UpperArmR, {0, 0, 7}},
          {B::ForearmL, {-12, 0, 0}},
          {B::ForearmR, {-12, 0, 0}}};
}

Clip Idle() {
  const FigurePose stand = StandPose();
  // Only the bones named here change from the standing pose: the upper arms, for example, go from
  // 7 to 9 outwards and back, while the forearms keep their -12.
  const FigurePose breathe = stand.With({{B::Chest, {-3, 0, 0}},
                                         {B::Neck, {2, 0, 0}},
                                         {B::UpperArmL, {0, 0, -9}},
                                         {B::UpperArmR, {0, 0, 9}}});
  // The last key repeats the first, so the loop closes without a jump. The other looping clips
  // follow the same rule.
  return PoseClip::Make(std::string(L::kIdle), {{0, stand}, {1.2f, breathe}, {2.4f, stand}},
                        WrapMode::Loop);
}

// A stride with the left leg forward; the other half of the cycle is its mirror.
Clip Stride(std::string_view name, float cycle, float leg, float knee, float arm, float elbow,
            float lean, float bob) {
  // The front knee gets 0.3 of `knee` and the rear thigh 0.8 of `leg`. For the walk (leg 22, knee
  // 35) the front leg has thigh -22 and knee 10.5, the rear leg thigh 17.6 and knee 35. Each arm
  // swings against the leg on its own side.
  const FigurePose left{{B::SpineLow, {lean, 0, 0}},
                        {B::Chest, {0, -6, 0}},
                        {B::UpperLegL, {-leg, 0, 0}},
                        {B::LowerLegL, {knee * 0.3f, 0, 0}},
                        {B::UpperLegR, {leg * 0.8f, 0, 0}},
                        {B::LowerLegR, {knee, 0, 0}},
                        {B::FootR, {-10, 0, 0}},
                        {B::UpperArmL, {arm, 0, -8}},
                        {B::ForearmL, {-elbow, 0, 0}},
                        {B::UpperArmR, {-arm, 0, 8}},
                        {B::ForearmR, {-elbow, 0, 0}}};
  // The moment when the left leg swings past the standing one: its knee bends most here, 1.1 times
  // `knee`, or 104.5 for the run's 95. `bob` lifts the whole figure at this point, twice per
  // cycle.
  const FigurePose passing =
      FigurePose{{B::SpineLow, {lean, 0, 0}},         {B::UpperLegL, {-leg * 0.3f, 0, 0}},
                 {B::LowerLegL, {knee * 1.1f, 0, 0}}, {B::UpperArmL, {0, 0, -8}},
                 {B::UpperArmR, {0, 0, 8}},           {B::ForearmL, {-elbow, 0, 0}},
                 {B::ForearmR, {-elbow, 0, 0}}}
          .Shifted({0, bob, 0});
  const FigurePose right = left.Mirrored();
  // Four equal steps make the cycle; for the walk's 1.1 the keys lie at 0, 0.275, 0.55, 0.825 and
  // 1.1.
  const float q = cycle / 4;
  // From the left stride the right leg has to come through, so the mirrored passing pose is used
  // first and the plain one in the second half. Swapping them would bend the wrong knee. Linear
  // easing keeps an even pace through the keys, where easing would make each step falter.
  return PoseClip::Make(std::string(name),
                        {{0, left, Ease::Linear},
                         {q, passing.Mirrored(), Ease::Linear},
                         {2 * q, right, Ease::Linear},
                         {3 * q, passing, Ease::Linear},
                         {cycle, left, Ease::Linear}},
                        WrapMode::Loop);
}

// The poses are written for the right arm; the left-handed clip mirrors each key and keeps the
// same times.
Clip Throw(std::string_view name, bool left) {
  auto side = [left](const FigurePose& p) { return left ? p.Mirrored() : p; };
  const FigurePose ready = StandPose().With({{B::UpperArmL, {-35, 0, 10}},
                                             {B::ForearmL, {-80, 0, 0}},
                                             {B::UpperArmR, {-35, 0, -10}},
                                             {B::ForearmR, {-80, 0, 0}}});
  // The head's y angle runs against the hips, here -35 against 35, so the face turns less than the
  // body. The release and follow poses do the same with 20 against -20 and 25 against -35.
  const FigurePose cocked{
      {B::Hips, {0, 35, 0}},       {B::Chest, {-12, 15, 8}},      {B::Head, {0, -35, 0}},
      {B::UpperArmR, {10, 0, 95}}, {B::ForearmR, {0, 0, 95}},     {B::UpperArmL, {-80, 0, -15}},
      {B::ForearmL, {-25, 0, 0}},  {B::UpperLegL, {-40, 0, -10}}, {B::LowerLegL, {45, 0, 0}},
      {B::UpperLegR, {10, 0, 5}},  {B::LowerLegR, {15, 0, 0}}};
  const FigurePose release{
      {B::Hips, {0, -20, 0}},        {B::SpineHigh, {15, 0, 0}},    {B::Chest, {20, -25, -5}},
      {B::Head, {-20, 20, 0}},       {B::UpperArmR, {-140, 0, 25}}, {B::ForearmR, {-25, 0, 0}},
      {B::UpperArmL, {-20, 0, -25}}, {B::ForearmL, {-80, 0, 0}},    {B::UpperLegL, {-35, 0, 0}},
      {B::LowerLegL, {20, 0, 0}},    {B::UpperLegR, {20, 0, 0}},    {B::LowerLegR, {30, 0, 0}}};
  const FigurePose follow{
      {B::Hips, {0, -35, 0}},       {B::SpineHigh, {25, 0, 0}},    {B::Chest, {25, -20, 0}},
      {B::Head, {-30, 25, 0}},      {B::UpperArmR, {-45, 0, -35}}, {B::ForearmR, {-30, 0, 0}},
      {B::UpperArmL, {15, 0, -20}}, {B::ForearmL, {-70, 0, 0}},    {B::UpperLegL, {-30, 0, 0}},
      {B::LowerLegL, {15, 0, 0}},   {B::UpperLegR, {35, 0, 0}},    {B::LowerLegR, {70, 0, 0}}};
  // Cocked to release is the shortest step, 0.15, in which the throwing arm's x angle goes from 10
  // to -140. Moving the key at 0.5 moves the moment of release for both hands.
  return PoseClip::Make(std::string(name), {{0, side(ready)},
                                            {0.35f, side(cocked)},
                                            {0.5f, side(release), Ease::In},
                                            {0.75f, side(follow), Ease::Out},
                                            {1.2f, side(StandPose())}});
}

// From standing into a held catch pose.
Clip Catch(std::string_view name, const FigurePose& held, float reach = 0.25f) {
  // The same pose at `reach` and at 1.0 holds the catch still until the clip ends. `reach` must
  // lie between 0 and 1, or the keys are out of order.
  return PoseClip::Make(std::string(name),
                        {{0, StandPose()}, {reach, held, Ease::Out}, {1.0f, held}});
}

// The three two-handed catches differ above all in the x angle of the upper arms: -165 here, -75
// for the middle and -45 for the low one. More negative means higher.
FigurePose CatchHigh() {
  return {{B::Chest, {-8, 0, 0}},     {B::Head, {-25, 0, 0}},        {B::UpperArmL, {-165, 0, -12}},
          {B::ForearmL, {-15, 0, 0}}, {B::UpperArmR, {-165, 0, 12}}, {B::ForearmR, {-15, 0, 0}},
          {B::LowerLegL, {10, 0, 0}}, {B::LowerLegR, {10, 0, 0}}};
}

FigurePose CatchMiddle() {
  return {{B::SpineHigh, {10, 0, 0}},   {B::Head, {-10, 0, 0}},        {B::UpperArmL, {-75, 0, 12}},
          {B::ForearmL, {-35, 0, 0}},   {B::UpperArmR, {-75, 0, -12}}, {B::ForearmR, {-35, 0, 0}},
          {B::UpperLegL, {-25, 0, -8}}, {B::LowerLegL, {35, 0, 0}},    {B::UpperLegR, {-25, 0, 8}},
          {B::LowerLegR, {35, 0, 0}}};
}

FigurePose CatchLow() {
  // Thigh -75, knee 95 and foot -20 add up to 0, so the soles stay about level in the squat. A
  // change to one of the three needs a matching change in the others.
  return FigurePose{
      {B::SpineLow, {25, 0, 0}},     {B::SpineHigh, {20, 0, 0}},   {B::Chest, {10, 0, 0}},
      {B::Head, {-35, 0, 0}},        {B::UpperArmL, {-45, 0, 12}}, {B::ForearmL, {-10, 0, 0}},
      {B::UpperArmR, {-45, 0, -12}}, {B::ForearmR, {-10, 0, 0}},   {B::UpperLegL, {-75, 0, -20}},
      {B::LowerLegL, {95, 0, 0}},    {B::FootL, {-20, 0, 0}},      {B::UpperLegR, {-75, 0, 20}},
      {B::LowerLegR, {95, 0, 0}},    {B::FootR, {-20, 0, 0}}}
      .Shifted({0, -0.16f, -0.04f});
}

// One-sided: the left arm and left leg reach out and the shift goes to the same side, towards
// negative x. Catch does not mirror, so this clip exists for the left side only.
FigurePose CatchStretch() {
  return FigurePose{
      {B::SpineLow, {10, 0, 12}},     {B::Chest, {5, 0, 10}},        {B::Head, {0, 0, -15}},
      {B::UpperArmL, {-40, 0, -100}}, {B::ForearmL, {-10, 0, 0}},    {B::UpperArmR, {-60, 0, -30}},
      {B::ForearmR, {-40, 0, 0}},     {B::UpperLegL, {-30, 0, -40}}, {B::LowerLegL, {55, 0, 0}},
      {B::UpperLegR, {0, 0, 15}},     {B::LowerLegR, {5, 0, 0}}}
      .Shifted({-0.12f, -0.08f, 0});
}

Clip Dive() {
  const FigurePose launch =
      FigurePose{{B::Hips, {40, 0, 0}},          {B::Head, {-30, 0, 0}},
                 {B::UpperArmL, {-150, 0, -10}}, {B::UpperArmR, {-150, 0, 10}},
                 {B::UpperLegL, {-40, 0, 0}},    {B::LowerLegL, {60, 0, 0}},
                 {B::UpperLegR, {10, 0, 0}},     {B::LowerLegR, {20, 0, 0}}}
          .Shifted({0, -0.08f, 0.12f});
  // A hips angle of 85 tips the whole figure almost level, face down, and the head's -55 lifts the
  // face again. The shift has to grow with the tilt, from -0.08 to -0.44 in height and from 0.12
  // to 0.5 forwards, to bring the body to the ground.
  const FigurePose flat = FigurePose{{B::Hips, {85, 0, 0}},          {B::Head, {-55, 0, 0}},
                                     {B::UpperArmL, {-170, 0, -15}}, {B::UpperArmR, {-170, 0, 15}},
                                     {B::ForearmL, {-10, 0, 0}},     {B::ForearmR, {-10, 0, 0}},
                                     {B::UpperLegL, {5, 0, -5}},     {B::LowerLegL, {20, 0, 0}},
                                     {B::UpperLegR, {5, 0, 5}},      {B::LowerLegR, {35, 0, 0}}}
                              .Shifted({0, -0.44f, 0.5f});
  // The pose is reached at 0.55 and repeated at 1.3, so the figure stays down and does not get up
  // within this clip.
  return PoseClip::Make(std::string(L::kDive),
                        {{0, StandPose()}, {0.2f, launch}, {0.55f, flat, Ease::Out}, {1.3f, flat}});
}

Clip Slide() {
  const FigurePose drop = FigurePose{{B::Hips, {-35, 0, 0}},        {B::SpineLow, {15, 0, 0}},
                                     {B::UpperArmL, {-60, 0, -30}}, {B::UpperArmR, {-60, 0, 30}},
                                     {B::UpperLegL, {-40, 0, 0}},   {B::LowerLegL, {30, 0, 0}},
                                     {B::UpperLegR, {-20, 0, 0}},   {B::LowerLegR, {80, 0, 0}}}
                              .Shifted({0, -0.2f, 0.1f});
  // The hips lean back by 70 and the spine, chest and head bend forward again by 25, 15 and 10,
  // which leaves the head only about 20 back. The left leg is almost straight while the right knee
  // folds by 95.
  const FigurePose down = FigurePose{{B::Hips, {-70, 0, 0}},         {B::SpineLow, {25, 0, 0}},
                                     {B::Chest, {15, 0, 0}},         {B::Head, {10, 0, 0}},
                                     {B::UpperArmL, {-130, 0, -35}}, {B::UpperArmR, {-130, 0, 35}},
                                     {B::ForearmL, {-30, 0, 0}},     {B::ForearmR, {-30, 0, 0}},
                                     {B::UpperLegL, {-15, 0, -5}},   {B::LowerLegL, {5, 0, 0}},
                                     {B::UpperLegR, {10, 0, 10}},    {B::LowerLegR, {95, 0, 0}}}
                              .Shifted({0, -0.42f, 0.35f});
  return PoseClip::Make(std::string(L::kSlide),
                        {{0, StandPose()}, {0.2f, drop}, {0.45f, down, Ease::Out}, {1.2f, down}});
}

// The batter's stance: side on, knees bent, hands together by the back shoulder.
FigurePose Stance() {
  return {{B::Hips, {0, 0, 0}},          {B::SpineHigh, {12, 0, 0}},   {B::Chest, {0, 20, 0}},
          {B::Head, {0, -70, 0}},        {B::UpperArmL, {-70, 0, 40}}, {B::ForearmL, {-60, 0, 0}},
          {B::UpperArmR, {-45, 0, 30}},  {B::ForearmR, {-120, 0, 0}},  {B::HandR, {20, 0, 0}},
          {B::UpperLegL, {-18, 0, -10}}, {B::LowerLegL, {28, 0, 0}},   {B::UpperLegR, {-18, 0, 10}},
          {B::LowerLegR, {28, 0, 0}}};
}

Clip StanceClip() {
  const FigurePose stance = Stance();
  // A small sway: the chest turns from 20 to 25 and the right upper arm goes from 30 to 27, while
  // the legs stay put.
  const FigurePose sway = stance.With({{B::Chest, {0, 25, 0}}, {B::UpperArmR, {-45, 0, 27}}});
  return PoseClip::Make(std::string(L::kStance), {{0, stance}, {0.9f, sway}, {1.8f, stance}},
                        WrapMode::Loop);
}

// A level swing through the zone; `height` tips the arms up (positive) or down.
Clip Swing(std::string_view name, float height) {
  // With a height of 25 both upper arms are at -105 and the spine at -2.5; with -25 they are at
  // -55 and 22.5. Hips and legs do not depend on the height, so both swings share their footwork.
  const FigurePose contact{{B::Hips, {0, -45, 0}},
                           {B::SpineHigh, {10 - height * 0.5f, 0, 0}},
                           {B::Chest, {0, -35, 0}},
                           {B::Head, {0, -10, 0}},
                           {B::UpperArmL, {-80 - height, -20, -10}},
                           {B::ForearmL, {-10, 0, 0}},
                           {B::UpperArmR, {-80 - height, -20, 10}},
                           {B::ForearmR, {-35, 0, 0}},
                           {B::UpperLegL, {-20, 0, -15}},
                           {B::LowerLegL, {10, 0, 0}},
                           {B::UpperLegR, {-10, -30, 5}},
                           {B::LowerLegR, {40, 0, 0}}};
  // Hips and chest together turn from 20 in the stance to -80 at contact and -125 here. The head's
  // own angle goes the other way, from -70 over -10 to 20, so the face turns far less than the
  // body.
  const FigurePose finish{{B::Hips, {0, -80, 0}},
                          {B::SpineHigh, {5, 0, 0}},
                          {B::Chest, {0, -45, 0}},
                          {B::Head, {0, 20, 0}},
                          {B::UpperArmL, {-110 - height, -40, -40}},
                          {B::ForearmL, {-70, 0, 0}},
                          {B::UpperArmR, {-120 - height, -20, -20}},
                          {B::ForearmR, {-80, 0, 0}},
                          {B::UpperLegL, {-15, 0, -10}},
                          {B::LowerLegL, {10, 0, 0}},
                          {B::UpperLegR, {-10, -50, 0}},
                          {B::LowerLegR, {45, 0, 0}},
                          {B::FootR, {-30, 0, 0}}};
  // Contact falls at 0.18 for either height; a new time for that key shifts it in both swing
  // clips.
  return PoseClip::Make(
      std::string(name),
      {{0, Stance()}, {0.18f, contact, Ease::In}, {0.4f, finish, Ease::Out}, {1.0f, finish}});
}

Clip Bunt() {
  // Turns hips and chest by -50 and -30, close to the total turn of the swing's contact pose, but
  // bends both knees by 45 and then holds still from 0.3 to the end.
  const FigurePose square{{B::Hips, {0, -50, 0}},         {B::SpineHigh, {15, 0, 0}},
                          {B::Chest, {0, -30, 0}},        {B::Head, {0, 0, 0}},
                          {B::UpperArmL, {-75, -10, 10}}, {B::ForearmL, {-20, 0, 0}},
                          {B::UpperArmR, {-60, -10, -5}}, {B::ForearmR, {-55, 0, 0}},
                          {B::HandR, {0, 0, 80}},         {B::UpperLegL, {-30, 0, -10}},
                          {B::LowerLegL, {45, 0, 0}},     {B::UpperLegR, {-30, -40, 10}},
                          {B::LowerLegR, {45, 0, 0}}};
  return PoseClip::Make(std::string(L::kBunt), {{0, Stance()}, {0.3f, square}, {1.0f, square}});
}

Clip Celebrate() {
  // Serves only as a base and is never a key itself. Both poses below replace its leg angles, so
  // what they take over is the chest and head, and for the landing also the arms.
  const FigurePose up{{B::Chest, {-10, 0, 0}},        {B::Head, {-20, 0, 0}},
                      {B::UpperArmL, {-160, 0, -30}}, {B::ForearmL, {-30, 0, 0}},
                      {B::UpperArmR, {-160, 0, 30}},  {B::ForearmR, {-30, 0, 0}},
                      {B::UpperLegL, {-10, 0, 0}},    {B::LowerLegL, {20, 0, 0}}};
  const FigurePose air = up.With({{B::UpperArmL, {-175, 0, -20}},
                                  {B::UpperArmR, {-175, 0, 20}},
                                  {B::UpperLegL, {-30, 0, 0}},
                                  {B::LowerLegL, {60, 0, 0}},
                                  {B::UpperLegR, {-10, 0, 0}},
                                  {B::LowerLegR, {50, 0, 0}}})
                             .Shifted({0, 0.08f, 0});
  const FigurePose land = up.With({{B::UpperLegL, {-30, 0, 0}},
                                   {B::LowerLegL, {50, 0, 0}},
                                   {B::UpperLegR, {-30, 0, 0}},
                                   {B::LowerLegR, {50, 0, 0}}})
                              .Shifted({0, -0.04f, 0});
  // One hop per loop: the shift goes from -0.04 to 0.08 and back, a rise of 0.12. The landing pose
  // repeated at 0.8 is a pause of 0.3 on the ground before the next hop.
  return PoseClip::Make(std::string(L::kCelebrate),
                        {{0, land}, {0.25f, air, Ease::Out}, {0.5f, land, Ease::In}, {0.8f, land}},
                        WrapMode::Loop);
}

Clip BackAway() {
  // The head goes from -70 in the stance to 40, away from where it looked, and the forearms fold
  // by more than 100 in front of the body. The shift moves the figure 0.1 backwards.
  const FigurePose away = FigurePose{{B::SpineHigh, {-15, 0, 0}}, {B::Chest, {-5, 30, 0}},
                                     {B::Head, {15, 40, 0}},      {B::UpperArmL, {-100, 0, -20}},
                                     {B::ForearmL, {-110, 0, 0}}, {B::UpperArmR, {-90, 0, 30}},
                                     {B::ForearmR, {-115, 0, 0}}, {B::UpperLegL, {-25, 0, 0}},
                                     {B::LowerLegL, {40, 0, 0}},  {B::UpperLegR, {20, 0, 0}},
                                     {B::LowerLegR, {15, 0, 0}}}
                              .Shifted({0, -0.03f, -0.1f});
  return PoseClip::Make(std::string(L::kBackAway),
                        {{0, Stance()}, {0.3f, away, Ease::Out}, {1.0f, away}});
}

Clip HitByPitch() {
  const FigurePose jolt{
      {B::SpineHigh, {-20, 0, -15}}, {B::Chest, {-10, 25, 0}},     {B::Head, {-25, 0, 10}},
      {B::UpperArmL, {-30, 0, -60}}, {B::ForearmL, {-40, 0, 0}},   {B::UpperArmR, {-20, 0, 70}},
      {B::ForearmR, {-30, 0, 0}},    {B::UpperLegR, {-20, 0, 10}}, {B::LowerLegR, {30, 0, 0}}};
  // The upper spine goes from -20 in the jolt to 20 here, so the body is first thrown back and
  // then curls forward. The jolt takes 0.12 and the curl 0.48, which makes the hit sudden and the
  // reaction slow.
  const FigurePose hunch = FigurePose{{B::SpineLow, {20, 0, 10}},   {B::SpineHigh, {20, 0, 0}},
                                      {B::Chest, {10, -20, 0}},     {B::Head, {10, 0, 0}},
                                      {B::UpperArmL, {-50, 0, 20}}, {B::ForearmL, {-100, 0, 0}},
                                      {B::UpperArmR, {-20, 0, 20}}, {B::ForearmR, {-90, 0, 0}},
                                      {B::UpperLegL, {-30, 0, 0}},  {B::LowerLegL, {40, 0, 0}},
                                      {B::UpperLegR, {-10, 0, 0}},  {B::LowerLegR, {20, 0, 0}}}
                               .Shifted({0, -0.05f, -0.05f});
  return PoseClip::Make(std::string(L::kHitByPitch),
                        {{0, Stance()}, {0.12f, jolt, Ease::Out}, {0.6f, hunch}, {1.4f, hunch}});
}

Clip Fall() {
  const FigurePose buckle = FigurePose{{B::SpineHigh, {-10, 0, 0}},   {B::Head, {20, 0, 0}},
                                       {B::UpperArmL, {-40, 0, -40}}, {B::UpperArmR, {-40, 0, 40}},
                                       {B::UpperLegL, {-40, 0, 0}},   {B::LowerLegL, {60, 0, 0}},
                                       {B::UpperLegR, {-30, 0, 0}},   {B::LowerLegR, {50, 0, 0}}}
                                .Shifted({0, -0.12f, -0.05f});
  // The reverse of the dive: hips at -88 lay the figure on its back, and the shift goes 0.42
  // backwards instead of forwards. The buckling knees at 0.3 come first, so the body sinks before
  // it tips over.
  const FigurePose lying = FigurePose{{B::Hips, {-88, 0, 0}},        {B::Head, {25, 0, 0}},
                                      {B::UpperArmL, {-20, 0, -75}}, {B::ForearmL, {-20, 0, 0}},
                                      {B::UpperArmR, {-20, 0, 75}},  {B::ForearmR, {-20, 0, 0}},
                                      {B::UpperLegL, {-10, 0, -8}},  {B::LowerLegL, {10, 0, 0}},
                                      {B::UpperLegR, {-25, 0, 8}},   {B::LowerLegR, {40, 0, 0}}}
                               .Shifted({0, -0.46f, -0.42f});
  return PoseClip::Make(
      std::string(L::kFall),
      {{0, StandPose()}, {0.3f, buckle}, {0.75f, lying, Ease::In}, {1.6f, lying}});
}

// A clip missing from this list is found by neither Get nor AddTo. Names must be unique, because
// Get returns the first match and would hide a second clip of the same name.
std::vector<Clip> Make() {
  return {Idle(),
          Stride(L::kWalk, 1.1f, 22, 35, 18, 20, 3, 0.01f),
          Stride(L::kRun, 0.62f, 45, 95, 45, 85, 14, 0.03f),
          Throw(L::kThrow, false),
          Throw(L::kThrowLeft, true),
          Catch(L::kCatchHigh, CatchHigh()),
          Catch(L::kCatchMiddle, CatchMiddle()),
          Catch(L::kCatchLow, CatchLow()),
          Catch(L::kCatchStretch, CatchStretch(), 0.3f),
          Dive(),
          Slide(),
          StanceClip(),
          Swing(L::kSwingUp, 25),
          Swing(L::kSwingDown, -25),
          Bunt(),
          Celebrate(),
          BackAway(),
          HitByPitch(),
          Fall()};
}

}  // namespace

const std::vector<Clip>& ClipLibrary::All() {
  // Built once, on the first call, and kept until the program ends; C++ makes that initialization
  // run only once even when several threads arrive together.
  static const std::vector<Clip> clips = Make();
  return clips;
}

Clip ClipLibrary::Get(std::string_view name) {
  for (const Clip& clip : All()) {
    if (clip->name() == name) return clip;
  }
  // An unknown name gives a null pointer, so callers have to check before they use the clip.
  return nullptr;
}

void ClipLibrary::AddTo(Animation& animation) {
  // Each Animation is given the same const clips, so nothing is built per figure.
  for (const Clip& clip : All()) animation.AddClip(clip);
}

const FigurePose& ClipLibrary::Stand() {
  // A static copy, so the returned reference stays valid for the rest of the program. It has the
  // same values as the first key of the clips that start from standing.
  static const FigurePose stand = StandPose();
  return stand;
}

}  // namespace sv
