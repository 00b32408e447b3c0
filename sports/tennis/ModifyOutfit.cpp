/*
 * Applies one Outfit to the parts of a figure. The outfit is loaded by Awake or Initialize, or set
 * directly by a caller, and SetOutfit then paints the body, racket and hair and switches the
 * extras on or off. Hats does the same for the hats and reads `outfit` unchecked, so it may run
 * only after SetOutfit has found one.
 */
#include "sports/tennis/ModifyOutfit.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/figure/Figure.h"
#include "platform/figure/FigureKit.h"
#include "platform/figure/FigureProps.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Renderer.h"

namespace tennis {
namespace {

void Show(const sv::Ref<sv::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Paint(sv::GameObject& object, const sv::MaterialPtr& material) {
  for (sv::Renderer* renderer : object.GetComponentsInChildren<sv::Renderer>(true)) {
    renderer->SetMaterial(material);
  }
}

}  // namespace

void ModifyOutfit::Awake() {
  // With the flag set, the figure stays as it is until someone calls Initialize or SetOutfit.
  if (dontUpdateOnAwake) return;
  outfit = player ? Outfit::Load(Outfit::PlayerPath(sv::Prefs::GetInt("Player")))
                  : Outfit::Load(Outfit::OpponentPath(sv::Prefs::GetInt("Match")));
  SetOutfit();
}

void ModifyOutfit::Initialize(int n) {
  outfit = Outfit::Load(Outfit::OpponentPath(n));
  SetOutfit();
}

void ModifyOutfit::SetOutfit() {
  if (!outfit) return;
  const Outfit& o = *outfit;
  if (character) {
    character->Dress(sv::FigureKit::Colors(o.skin, o.hair, o.shirt, o.pants, o.pants, o.shoes));
  }
  const sv::MaterialPtr frame = sv::FigureProps::Paint(o.racket);
  for (const auto& part : racket) {
    if (part) part->SetMaterial(frame);
  }
  const sv::MaterialPtr hairMaterial = sv::FigureProps::Paint(o.hair);
  for (int i = 0; i < static_cast<int>(hair.size()); ++i) {
    if (!hair[i]) continue;
    Paint(*hair[i], hairMaterial);
    // A hairType of -1 matches no index, so every style is hidden.
    hair[i]->SetActive(i == o.hairType);
  }
  Show(skirt, o.female);
  Hats();
  Show(glasses, o.glasses);
}

void ModifyOutfit::Hats() {
  // Rest positions are taken before any hat is moved, and again only if the number of hats
  // changes. An empty slot stores a zero vector to keep the indexes in step with `hats`.
  if (hatRest_.size() != hats.size()) {
    hatRest_.clear();
    for (const auto& hat : hats) hatRest_.push_back(hat ? hat->transform()->localPosition() : sv::Vector3{});
  }
  const sv::MaterialPtr hatMaterial = sv::FigureProps::Paint(outfit->hatMat);
  for (int i = 0; i < static_cast<int>(hats.size()); ++i) {
    if (!hats[i]) continue;
    sv::Transform& hat = *hats[i]->transform();
    const bool worn = i == outfit->hatType;
    hats[i]->SetActive(worn);
    if (!worn) continue;
    Paint(*hats[i], hatMaterial);
    // The offset is turned by the hat's own rotation to suit its local position. An unrotated hat
    // resting at z 0.1 goes to 0.16, however often it is dressed.
    const sv::Vector3 forward = hat.localRotation() * sv::Vector3{0, 0, kFemaleHatForward};
    hat.SetLocalPosition(outfit->female ? hatRest_[i] + forward : hatRest_[i]);
  }
}

}  // namespace tennis
