/*
 * Lays out a tuning panel and wires its controls to debug components. Make creates the plate, then
 * a separate object for the components, then stacks slider rows by a running index. MakeRow binds
 * a slider to a handler by name and returns the value label, which Make stores in the label field
 * of the component that handles the slider. The kicker is only read, to give its rows their
 * starting values.
 */
#include "sports/soccer/ShootOutTuning.h"

#include <string>

#include "hub/CanvasKit.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "sports/soccer/GKDebug.h"
#include "sports/soccer/GKHorizontalFlyDebug.h"
#include "sports/soccer/RecordDebug.h"
#include "sports/soccer/ShootAI.h"
#include "sports/soccer/ShootAIDebug.h"
#include "sports/soccer/ShootDebug.h"
#include "sports/soccer/TuningPanel.h"

namespace soccer {
namespace {

using hub::CanvasKit;
using hub::CasualStage;

const sv::Color kPlate{0, 0, 0, 0.7f};
const sv::Color kBar{0.3f, 0.7f, 1};
constexpr float kRowHeight = 48;
constexpr float kTop = 240;

// What one slider row needs. `method` is looked up by name on `target`, so renaming a handler
// means changing the string here too; the compiler does not tie the two together.
struct Row {
  const char* caption;
  float min, max, start;
  bool whole;
  sv::Component& target;
  const char* method;
  std::string shown;  // the label before the slider first moves
};

// One slider row: its caption on the left, the slider, and the label that shows the value.
sv::Ref<sv::Text> MakeRow(sv::Transform& panel, const Row& row, int index) {
  // Rows run down from 240 in steps of 48: index 0 sits at 240 and index 7, the last one used, at
  // 240 - 336 = -96.
  const float y = kTop - kRowHeight * static_cast<float>(index);
  CasualStage::Hint(std::string(row.caption) + "Caption", panel, row.caption, {150, 40},
                    {-180, y}, 18);
  sv::Slider& slider = CasualStage::Gauge(row.caption, panel, {220, 28}, {10, y}, row.max,
                                          sv::Slider::Direction::LeftToRight, kBar);
  // The gauge was given only its upper end. The lower end and the whole-number steps are set
  // before the start value, so that value meets the final range, such as 10 to 40 for the kick
  // speed.
  slider.SetMinValue(row.min);
  slider.SetWholeNumbers(row.whole);
  slider.SetInteractable(true);
  slider.gameObject()->GetComponent<sv::Image>()->raycastTarget = true;
  // Set without notice and before the handler is bound, so building the panel calls no handler and
  // changes no setting.
  slider.SetValueWithoutNotify(row.start);
  slider.onValueChanged.Bind(row.target, row.method);
  return &CasualStage::Hint(std::string(row.caption) + "Value", panel, row.shown, {100, 40},
                            {190, y}, 18);
}

}  // namespace

void ShootOutTuning::Make(sv::Transform& canvas, const ShootAI& kicker,
                          GKHorizontalFlyDebug& fly) {
  auto& plate = CanvasKit::Box("TuningPanel", canvas, {520, 600}, {0, -20});
  CanvasKit::Fill(plate, kPlate, true);
  sv::Transform& panel = *plate.transform();
  // The components live on their own object, not on the plate, so hiding the plate does not switch
  // them off with it.
  auto& owner = *sv::GameObject::Create("Tuning");
  owner.AddComponent<TuningPanel>()->panel = plate.gameObject();
  auto& keeper = *owner.AddComponent<GKDebug>();
  auto& kick = *owner.AddComponent<ShootAIDebug>();
  auto& swipe = *owner.AddComponent<ShootDebug>();
  auto& replay = *owner.AddComponent<RecordDebug>();
  // std::to_string writes six decimals, so the first four characters keep two of them for a value
  // below 10: 0.4 becomes "0.400000" and then "0.40".
  const auto two = [](float v) { return std::to_string(v).substr(0, 4); };
  int index = 0;
  keeper._labelLevel = MakeRow(panel, {"KEEPER LEVEL", 0, 13, 0, true, keeper,
                                       "onValueChange_Level", "0"}, index++);
  keeper._labelPredictFactor = MakeRow(panel, {"DIVE AHEAD", 0, 4, 2, false, keeper,
                                               "onValueChange_PredictFactor", "2.00"}, index++);
  fly._labelGKDeltaDistance = MakeRow(panel, {"FLY REACH", 0, 1, 0.125f, false, fly,
                                              "onValueChange_GKDeltaDistance", "0.50"}, index++);
  kick._labelCurveLevel =
      MakeRow(panel, {"CPU CURL", 0, 1, kicker._curveLevel, false, kick,
                      "onValueChange_CurveLevel", two(kicker._curveLevel)}, index++);
  kick._labelDifficulty =
      MakeRow(panel, {"CPU AIM", 0, 1, kicker._difficulty, false, kick,
                      "onValueChange_Difficulty", two(kicker._difficulty)}, index++);
  kick._labelDirection = MakeRow(panel, {"CPU SIDE", 0, 2, 2, true, kick,
                                         "onValueChange_Direction", "Both"}, index++);
  swipe._labelSpeedZ = MakeRow(panel, {"KICK SPEED", 10, 40, kicker._zVelocity, false, swipe,
                                       "onValueChange_SpeedZ", ""}, index++);
  swipe._labelBallLimit = MakeRow(panel, {"STEER TO", 0, 15, kicker._ballControlLimit, false,
                                          swipe, "onValueChange_BallLimit", ""}, index++);
  // A read-out without a slider, so it takes no index. It sits 8.3 rows down, at 240 - 398.4 =
  // -158.4, and the buttons 9.4 rows down, at -211.2; a ninth slider row, at -144, would run into
  // it.
  kick._labelCurveRange = &CasualStage::Hint("CurveRange", panel, "0.0000", {200, 40},
                                             {0, kTop - kRowHeight * 8.3f}, 18);
  const float buttons = kTop - kRowHeight * 9.4f;
  CanvasKit::MakeButton("ButtonShootAI", panel, "CPU KICK", kBar, {150, 50}, {-165, buttons},
                        kick, "OnClick_Shoot");
  CanvasKit::MakeButton("ButtonReplay", panel, "REPLAY", kBar, {150, 50}, {0, buttons}, replay,
                        "OnClick_Replay");
  CanvasKit::MakeButton("ButtonStopReplay", panel, "STOP", kBar, {150, 50}, {165, buttons},
                        replay, "OnClick_Stop");
  plate.gameObject()->SetActive(false);
}

}  // namespace soccer
