/*
 * Plays the pair pick in three timed steps: Pick collects two items of one name, Matched opens the
 * basket under them, and MatchRecall removes them, pays and closes it. Each step schedules the
 * next by name, and myBool blocks taps from the match until MatchRecall. firstName, secondName and
 * their bodies Rigi1 and Rigi2 are filled by Pick and used by both later steps, so they must stay
 * unchanged while the timers run.
 */
#include "hub/cardflip/ObjectMatching.h"

#include "hub/CasualProgress.h"
#include "hub/RefusedMove.h"
#include "hub/cardflip/PairCoins.h"
#include "hub/cardflip/PairTap.h"
#include "hub/pairdrop/PairLayouts.h"
#include "hub/pairdrop/PairPanels.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/Haptics.h"
#include "platform/tween/TweenAnimation.h"

namespace hub {

sv::Ref<ObjectMatching> ObjectMatching::instance;

void ObjectMatching::Awake() { instance = this; }

// The pair counter holds four entries whatever the layout.
void ObjectMatching::Start() {
  PairCoins::Show(coinsText.get());
  LevelCount = CasualProgress::Layout(kLayoutKey, static_cast<int>(Levels.size()));
  sv::Debug::Log("LEVEL " + std::to_string(sv::Prefs::GetInt("Levelindex", 0)) + " " +
                 std::to_string(LevelCount));
  PairLayouts::ShowOnly(Levels, LevelCount);
  // All four entries refer to the same object; the list serves as a counter, and only its size is
  // read.
  Items.assign(kPairs, sv::GameObject::FindWithTag(kItemTag));
}

void ObjectMatching::Update() {
  if (!myBool || !PairTap::Ended()) return;
  if (sv::GameObject* item = PairTap::Hit(kItemTag)) Pick(*item);
}

// The first pick stays picked through any number of taps on other kinds; its twin makes the
// pair.
void ObjectMatching::Pick(sv::GameObject& item) {
  sv::Debug::Log(item.name());
  Currentname = &item;
  objname = item.name();
  // Only the first pick moves at once; a later one has to match before its tween plays.
  if (!firstName) sv::TweenAnimation::PlayById(item, kTween);
  clickcount += 1;
  if (clickcount == 1) {
    firstName = &item;
    // The first pick can no longer be hit, so it cannot be taken for its own twin.
    if (auto* box = item.GetComponent<sv::BoxCollider>()) box->SetEnabled(false);
    Rigi1 = item.GetComponent<sv::Rigidbody>();
  } else {
    secondName = &item;
    Rigi2 = item.GetComponent<sv::Rigidbody>();
  }
  if (!firstName || !secondName) return;
  if (firstName->name() != secondName->name()) {
    // The state returns to one pick held. Tapping Ball, Cube, Ball takes the count to 1, then 2
    // and back to 1, then 2 again with a match.
    clickcount = 1;
    secondName.reset();
    RefusedMove::Show(item);
    return;
  }
  sv::TweenAnimation::PlayById(item, kTween);
  sv::Debug::Log("Matched");
  myBool = false;
  Invoke("Matched", kMatchDelay);
  sv::Haptics::HeavyImpact();
}

void ObjectMatching::OpenFloor(bool open) {
  for (const auto& part : {Basket, leftPlace, rightPlace}) {
    // A trigger collider does not hold bodies up, so while it is open the toys drop through the
    // lid and the basket floor.
    sv::BoxCollider* box = part ? part->GetComponent<sv::BoxCollider>() : nullptr;
    if (box) box->SetIsTrigger(open);
  }
}

void ObjectMatching::Matched() {
  clickcount = 0;
  if (sv::Animator* basket = Basket ? Basket->GetComponent<sv::Animator>() : nullptr) {
    basket->SetEnabled(true);
    basket->SetTrigger("Go");
  }
  OpenFloor(true);
  // Picked items are kinematic and ignore gravity; they fall only once this is off and the floor
  // is open.
  for (const auto& body : {Rigi1, Rigi2}) {
    if (body) body->SetIsKinematic(false);
  }
  if (stars) stars->Play();
  Invoke("MatchRecall", kRecallDelay);
}

void ObjectMatching::MatchRecall() {
  Destroy(firstName.get());
  Destroy(secondName.get());
  // The fourth removal empties the list, which is the win condition below.
  if (!Items.empty()) Items.erase(Items.begin());
  PairCoins::PayPair();
  PairCoins::Show(coinsText.get());
  sv::Debug::Log("MatchRecall " + std::to_string(Items.size()));
  myBool = true;
  if (Items.empty()) PairPanels::ShowWin();
  OpenFloor(false);
}

void ObjectMatching::Next() {
  // The pair pick scene sets currentScene to its own index less 2, so this sum loads the same
  // scene again.
  sv::SceneManager::LoadScene(currentScene + 2);
  LevelCount += 1;
  CasualProgress::AdvanceLayout(kLayoutKey, static_cast<int>(Levels.size()));
}

const sv::MethodTable& ObjectMatching::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<ObjectMatching>()
                                           .Add("Matched", &ObjectMatching::Matched)
                                           .Add("MatchRecall", &ObjectMatching::MatchRecall)
                                           .Add("Next", &ObjectMatching::Next);
  return table;
}

}  // namespace hub
