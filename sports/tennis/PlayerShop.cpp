/*
 * Runs the shop where the user looks through the figures, buys them and picks one. Start sets up a
 * row of mannequins along x, one for each player look, and Update glides the camera to `current`
 * and reads swipes. Each change of `current` goes through UpdateCamera, which keeps the labels and
 * buttons in step with it. Ownership, choice and diamonds are kept in Prefs, where other scenes
 * can read them.
 */
#include "sports/tennis/PlayerShop.h"

#include <cmath>

#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/figure/Figure.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "sports/tennis/ModifyOutfit.h"
#include "sports/tennis/TennisFigure.h"
#include "sports/tennis/TennisFigures.h"
#include "sports/tennis/TennisGameManager.h"

namespace tennis {
namespace {

void Show(const sv::Ref<sv::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Say(const sv::Ref<sv::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

// The first kFreeFigures figures need no key; the others need the value 1 that Unlock writes.
bool PlayerShop::Available(int figure) {
  return figure < kFreeFigures || sv::Prefs::GetInt("Unlocked" + std::to_string(figure)) == 1;
}

void PlayerShop::Start() {
  // Stops at the first number without a look: the eight player looks give n from 0 to 7 and a
  // mannequinCount of 8. The count must be complete before UpdateCamera, which uses it for the
  // right button.
  for (int n = 0;; ++n) {
    std::optional<Outfit> outfit = Outfit::Load(Outfit::PlayerPath(n));
    if (!outfit) break;
    sv::Transform* racket = nullptr;
    sv::Figure& figure = TennisFigures::Make("Mannequin" + std::to_string(n),
                                             TennisFigures::PlayerLook(), {n * dist, 0, 0}, 180,
                                             true, racket);
    auto& dress = *figure.gameObject()->GetComponent<ModifyOutfit>();
    // The look is set directly because Initialize would load an opponent's.
    dress.outfit = outfit;
    dress.SetOutfit();
    figure.gameObject()->GetComponent<sv::Animation>()->Play(TennisFigure::kIdleClip);
    ++mannequinCount;
  }
  current = sv::Prefs::GetInt("Player");
  UpdateCamera();
  // The first placement is a jump, so the shop opens on the chosen figure without a glide.
  if (cameraHolder) cameraHolder->SetPosition(camTarget);
  UpdateDiamondsLabel();
}

void PlayerShop::Update() {
  if (cameraHolder) {
    cameraHolder->SetPosition(sv::Vector3::MoveTowards(cameraHolder->position(), camTarget,
                                                       transitionSpeed * sv::Time::deltaTime()));
  }
  Swipe();
}

// One press changes the figure at most once: `canSwitch` is set on the press and cleared by a
// switch or by a drag that takes too long.
void PlayerShop::Swipe() {
  const float x = sv::Input::mousePosition().x;
  if (sv::Input::GetMouseButtonDown(0)) {
    startPos = x;
    startTime = sv::Time::time();
    canSwitch = true;
    return;
  }
  if (!sv::Input::GetMouseButton(0) || !canSwitch) return;
  if (sv::Time::time() - startTime > maxDragTime) {
    canSwitch = false;
  } else if (std::abs(startPos - x) > dragDistance) {
    // With a dragDistance of 100, a drag from 500 to 300 is a move to the left and brings up the
    // next figure.
    ChangeCharacter(x < startPos);
    canSwitch = false;
  }
}

void PlayerShop::ChangeCharacter(bool left) {
  // The row does not wrap: of eight figures, number 7 has no next and number 0 no previous.
  if ((current == 0 && !left) || (current >= mannequinCount - 1 && left)) return;
  current += left ? 1 : -1;
  UpdateCamera();
}

void PlayerShop::UpdateCamera() {
  // Uses the same spacing as the mannequins in Start, so the two must change together.
  camTarget = sv::Vector3{dist * current, 0, 0};
  // `characters` is filled separately from the looks and may be shorter; the labels then keep
  // their previous text.
  const bool known = current >= 0 && current < static_cast<int>(characters.size());
  if (known) {
    Say(nameLabel, characters[current].name);
    Say(priceLabel, std::to_string(characters[current].price));
  }
  const bool available = Available(current);
  Show(unlockButton, !available);
  Show(selectButton, available);
  Show(leftButton, current > 0);
  Show(rightButton, current < mannequinCount - 1);
}

void PlayerShop::Unlock() {
  if (current < 0 || current >= static_cast<int>(characters.size())) return;
  const int price = characters[current].price;
  const int wallet = sv::Prefs::GetInt(TennisGameManager::kDiamondsKey);
  // A price equal to the wallet is enough: 30 diamonds buy a figure for 30 and leave 0.
  if (wallet < price) return;
  sv::Prefs::SetInt(TennisGameManager::kDiamondsKey, wallet - price);
  sv::Prefs::SetInt("Unlocked" + std::to_string(current), 1);
  // Buying a figure also chooses it, with no need for Select.
  sv::Prefs::SetInt("Player", current);
  // Available now holds for this figure, so the select button replaces the unlock button.
  UpdateCamera();
  UpdateDiamondsLabel();
}

void PlayerShop::Select() {
  // The button is hidden for a locked figure, but Select can also be called by name, so it checks
  // for itself.
  if (!Available(current)) {
    sv::Debug::Log("Figure " + std::to_string(current) + " is not bought yet");
    return;
  }
  sv::Prefs::SetInt("Player", current);
  sv::SceneManager::LoadScene(0);
}

void PlayerShop::UpdateDiamondsLabel() {
  Say(diamonds, std::to_string(sv::Prefs::GetInt(TennisGameManager::kDiamondsKey)));
}

// The table is static because callers get a reference to it.
const sv::MethodTable& PlayerShop::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<PlayerShop>()
                                           .Add("Next", &PlayerShop::Next)
                                           .Add("Previous", &PlayerShop::Previous)
                                           .Add("Unlock", &PlayerShop::Unlock)
                                           .Add("Select", &PlayerShop::Select);
  return table;
}

}  // namespace tennis
