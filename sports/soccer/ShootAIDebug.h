#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Text;
}

namespace soccer {

// Tuning panel of the computer's kick: its curl and aim near the posts (0 to 1), its side
// (0 left, 1 right, 2 either), a kick on demand, and the curl offset of the last path.
class ShootAIDebug : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ShootAIDebug";

  sv::Ref<sv::Text> _labelCurveLevel, _labelDifficulty, _labelDirection, _labelCurveRange;

  void Start() override;
  void OnDestroy() override;

  void onValueChange_CurveLevel(float level);
  void onValueChange_Difficulty(float difficulty);
  void onValueChange_Direction(float direction);
  void OnClick_Shoot();

  const sv::MethodTable& Methods() const override;
};

}  // namespace soccer
