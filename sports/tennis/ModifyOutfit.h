#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "sports/tennis/Outfit.h"

namespace sv {
class Figure;
class GameObject;
class Renderer;
}  // namespace sv

namespace tennis {

// Dresses a tennis figure in an outfit: body colours, racket, hair style, skirt, hat and
// glasses. When it wakes it dresses the figure from the stored keys: the user's figure from
// "Player", an opponent from the tournament counter "Match".
class ModifyOutfit : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ModifyOutfit";
  static constexpr float kFemaleHatForward = 0.06f;

  std::optional<Outfit> outfit;
  sv::Ref<sv::Figure> character;
  std::vector<sv::Ref<sv::Renderer>> racket;  // the racket's frame
  sv::Ref<sv::GameObject> glasses;
  std::vector<sv::Ref<sv::GameObject>> hats;
  std::vector<sv::Ref<sv::GameObject>> hair;
  sv::Ref<sv::GameObject> skirt;
  bool player = false;
  bool dontUpdateOnAwake = false;

  void Awake() override;
  // Applies `outfit` to this figure's own materials; nothing without an outfit.
  void SetOutfit();
  // Loads opponent outfit `n` and applies it.
  void Initialize(int n);

 private:
  void Hats();

  // Where each hat sits undressed: a female outfit moves its hat forward from here, so
  // dressing again does not push it further.
  std::vector<sv::Vector3> hatRest_;
};

}  // namespace tennis
