/*
 * Runs the screen after a match, from the result to the next scene. Awake takes the result from
 * the carried MatchInfo, and Start books it and sets the texts, colours and dance. Update then
 * waits for a press or a full bar and starts Continue once. After a loss that loads the next
 * scene; after a win it opens the bracket, or the cup and bonus button if the tournament is won.
 * Both ways out of the winner's screens go through LoadScene.
 */
#include "sports/tennis/DanceScene.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/math/Vector2.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "sports/tennis/MatchInfo.h"
#include "sports/tennis/TennisDances.h"
#include "sports/tennis/Tournament.h"

namespace tennis {
namespace {

// Scene references may be left empty; Show and Write then do nothing.
void Show(const sv::Ref<sv::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Write(const sv::Ref<sv::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// One of the dances, at random.
void Dance(const sv::Ref<sv::Animator>& dancer) {
  // The upper bound is left out of the draw, so the added 1 lets the last dance come up too.
  if (dancer) dancer->SetInteger(TennisDances::kType, sv::Random::Range(1, TennisDances::kCount + 1));
}

}  // namespace

void DanceScene::Awake() {
  Show(tournamentInfo, false);
  Show(bonusButton, false);
  sv::GameObject* carried = sv::GameObject::Find(MatchInfo::kObjectName);
  // Without a carried result, won and the score label keep what the scene gave them. This has to
  // happen in Awake because Start already depends on won.
  if (auto* info = carried ? carried->GetComponent<MatchInfo>() : nullptr) {
    won = info->won;
    Write(score, info->scoreText);
    sv::Object::Destroy(carried);
  }
}

// The result is booked as the screen opens: a loss breaks the tournament, a win counts on it.
void DanceScene::Start() {
  if (bar) bar->SetValueWithoutNotify(0);
  sv::Camera* camera = sv::Camera::main();
  if (camera) camera->backgroundColor = won ? winFog : loseFog;
  Dance(won ? player : opponent);
  if (!won) {
    Write(title, "Keep trying!");
    Tournament::Lost();
    return;
  }
  Write(title, "Winner");
  // Read before Won books the victory, so the title and number are those of the tournament just
  // played. With three names, a stored 4 picks index 1 and the label says #5.
  const int tournament = sv::Prefs::GetInt(Tournament::kTournament);
  wonTournament = Tournament::Won();
  if (!tournamentNames.empty()) {
    const TournamentTitle& name = tournamentNames[tournament % tournamentNames.size()];
    Write(tournamentTitle, name.name);
    if (tournamentTitle) tournamentTitle->SetColor(name.textColor);
  }
  Write(tournamentSmallLabel, "Tournament #" + std::to_string(tournament + 1));
}

void DanceScene::Update() {
  // The bar fills from 0 to 1 in duration seconds and then holds.
  if (bar) bar->SetValueWithoutNotify(std::min(1.0f, bar->value() + sv::Time::deltaTime() / duration));
  const bool pressed = sv::Input::GetMouseButtonDown(0);
  const bool bracketHidden = !tournamentInfo || !tournamentInfo->activeSelf();
  // The continuing_ flag is needed because after a loss the bracket stays hidden and the bar stays
  // full, so this would otherwise start Continue again every frame.
  if ((pressed || (bar && bar->value() >= 1)) && bracketHidden && !continuing_) {
    continuing_ = true;
    StartCoroutine(Continue());
    return;
  }
  // Until Continue sets moveIndicator, presses during the reveal go no further than this.
  if (!moveIndicator || !playerIndicator) return;
  sv::Transform& marker = *playerIndicator->transform();
  marker.SetPosition(sv::Vector3::MoveTowards(marker.position(), indicatorTarget_,
                                              indicatorSpeed * sv::Time::deltaTime()));
  if (pressed) StartCoroutine(LoadScene(false));
}

sv::Routine DanceScene::Continue() {
  if (!won) {
    sv::SceneManager::LoadScene(nextScene);
    co_return;
  }
  Show(tournamentInfo, true);
  if (wonTournament) {
    if (tournamentGroup) tournamentGroup->alpha = 0;
    if (cupGroup) cupGroup->alpha = 1;
    Show(bonusButton, true);
    co_return;
  }
  const int match = sv::Prefs::GetIntInRange(Tournament::kMatchNumber, 0, 0,
                                             Tournament::kMatchesPerTournament);
  // Match number 1, after the first win, becomes 0 here, and 2 becomes 1.
  StartCoroutine(AssignTextures(match - 1));
  // After the first win the fourth picture also appears at five delays (2 + 1 + 1 + 1), so the
  // marker sets off as the round is complete.
  co_await sv::WaitForSeconds(revealDelay * 5);
  moveIndicator = true;
}

// The bracket fills picture by picture: the first round after the first win, the final as well
// after the second; the user's marker is set to glide on to the next round.
sv::Routine DanceScene::AssignTextures(int tournamentMatch) {
  // The marker goes from target 0 to 1 after the first win and from 1 to 2 after the second, which
  // is why more than k targets are required.
  const int k = tournamentMatch > 0 ? 2 : 1;
  if (playerIndicator && static_cast<int>(targets.size()) > k && targets[k] && targets[k - 1]) {
    indicatorTarget_ = targets[k]->transform()->position();
    playerIndicator->transform()->SetPosition(targets[k - 1]->transform()->position());
  }
  // After the second win the first round is already known, so its pictures come without delay and
  // only the final's two are spaced out.
  const float d = tournamentMatch == 0 ? revealDelay : 0;
  co_await sv::WaitForSeconds(2 * d);
  Reveal(0, 0);
  co_await sv::WaitForSeconds(d);
  Reveal(1, sv::Prefs::GetInt(Tournament::kPlayerOpponent));
  co_await sv::WaitForSeconds(d);
  Reveal(2, sv::Prefs::GetInt(Tournament::kTop));
  co_await sv::WaitForSeconds(d);
  Reveal(3, sv::Prefs::GetInt(Tournament::kBottom));
  if (tournamentMatch == 0) co_return;
  co_await sv::WaitForSeconds(revealDelay);
  Reveal(4, 0);
  co_await sv::WaitForSeconds(revealDelay);
  Reveal(5, Tournament::Finalist());
}

sv::Routine DanceScene::LoadScene(bool bonus) {
  if (leaving_) co_return;
  // Set before the wait, so a second press or the bonus choice within that quarter second cannot
  // start another load.
  leaving_ = true;
  co_await sv::WaitForSeconds(0.25f);
  sv::SceneManager::LoadScene(bonus ? std::string(kBonusScene) : nextScene);
}

void DanceScene::LoadBonus() { StartCoroutine(LoadScene(true)); }

void DanceScene::Reveal(int slot, int place) {
  // A scene with fewer pictures, or with gaps among them, just skips those slots.
  if (slot >= static_cast<int>(images.size()) || !images[slot]) return;
  images[slot]->SetColor(PlaceColor(place));
  if (auto* caption = images[slot]->gameObject()->GetComponentInChildren<sv::Text>()) {
    caption->SetText(PlaceCaption(place));
  }
}

// Each outfit number has a colour of its own, so the same opponent looks the same everywhere.
sv::Color DanceScene::PlaceColor(int place) {
  if (place == 0) return {0.95f, 0.75f, 0.2f, 1};
  const int outfit = sv::Prefs::GetInt(Tournament::OpponentKey(place));
  // 47 shares no factor with 360, so outfits 0 to 359 all get different hues, and neighbours lie
  // far apart: outfit 3 gives 141 degrees, outfit 4 gives 188.
  const float hue = static_cast<float>((outfit * 47) % 360) / 360;
  return sv::Color::HSVToRGB(hue, 0.55f, 0.85f);
}

std::string DanceScene::PlaceCaption(int place) {
  if (place == 0) return "YOU";
  return "#" + std::to_string(sv::Prefs::GetInt(Tournament::OpponentKey(place)));
}

const sv::MethodTable& DanceScene::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<DanceScene>().Add("LoadBonus", &DanceScene::LoadBonus);
  return table;
}

}  // namespace tennis
