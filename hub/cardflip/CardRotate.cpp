/*
 * Runs a memory round: Update hands a tapped card to Turn, which shows it and, at the second card
 * of a try, schedules CallBack for a pair or CallLate for a mismatch. myBool is false from that
 * moment until the scheduled method ends, so no third card can join the try. clickcount, firstName
 * and secondName carry the try from one call to the next, and the length of MyCard is the number
 * of pairs still to find.
 */
#include "hub/cardflip/CardRotate.h"

#include "hub/CasualProgress.h"
#include "hub/cardflip/PairCoins.h"
#include "hub/cardflip/PairTap.h"
#include "hub/pairdrop/PairLayouts.h"
#include "hub/pairdrop/PairPanels.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/Haptics.h"

namespace hub {
namespace {

void SetCollider(sv::GameObject* card, bool enabled) {
  sv::BoxCollider* box = card ? card->GetComponent<sv::BoxCollider>() : nullptr;
  if (box) box->SetEnabled(enabled);
}

}  // namespace

sv::Ref<CardRotate> CardRotate::instance;

void CardRotate::Awake() { instance = this; }

// The pair counter holds four entries whatever the layout, found by the names of the pairs.
void CardRotate::Start() {
  sv::Physics::SetGravity({0, -9.81f, 0});
  PairCoins::Show(coinsText.get());
  LevelCount = CasualProgress::Layout(kLayoutKey, static_cast<int>(Cards.size()));
  PairLayouts::ShowOnly(Cards, LevelCount);
  MyCard.clear();
  for (int pair = 1; pair <= kPairs; ++pair) {
    // An entry goes in whatever Find returns, so the count starts at four; later code reads only
    // the size.
    MyCard.emplace_back(sv::GameObject::Find("Card " + std::to_string(pair)));
  }
}

void CardRotate::Update() {
  if (!myBool || !PairTap::Ended()) return;
  sv::Debug::Log("Touched");
  if (sv::GameObject* card = PairTap::Hit(kCardTag)) Turn(*card);
}

// A turned card takes no tap until its try is over; the second card of a try decides it.
void CardRotate::Turn(sv::GameObject& card) {
  if (TutorialText) TutorialText->SetActive(false);
  sv::Haptics::MediumImpact();
  sv::Debug::Log(card.name());
  // With its collider left on, a second tap on the same card would match its own name and pass as
  // a pair.
  SetCollider(&card, false);
  Currentname = &card;
  objname = card.name();
  card.transform()->SetEulerAngles(faceUp());
  // The count picks the slot: the first card makes it 1 and fills firstName, the second makes it 2
  // and fills secondName.
  clickcount += 1;
  (clickcount == 1 ? firstName : secondName) = &card;
  if (!firstName || !secondName) return;
  const bool pair = firstName->name() == secondName->name();
  Invoke(pair ? "CallBack" : "CallLate", pair ? kPairDelay : kMismatchDelay);
  myBool = false;
  sv::Haptics::HeavyImpact();
}

void CardRotate::CallLate() {
  sv::Debug::Log("Call");
  SetCollider(firstName.get(), true);
  SetCollider(secondName.get(), true);
  if (clickcount == 2) {
    clickcount = 0;
    for (sv::GameObject* card : {firstName.get(), secondName.get()}) {
      // Only x differs between the two poses: face up is (180, -90, -180) and face down (0, -90,
      // -180), half a turn about x.
      if (card) card->transform()->SetEulerAngles(faceDown());
    }
    firstName.reset();
    secondName.reset();
  }
  myBool = true;
}

void CardRotate::CallBack() {
  clickcount = 0;
  CancelInvoke();
  sv::Debug::Log(std::to_string(cardcount));
  cardcount -= 2;
  Destroy(firstName.get());
  Destroy(secondName.get());
  // Which entry goes does not matter, as the list only counts; the fourth pair leaves it empty.
  if (!MyCard.empty()) MyCard.erase(MyCard.begin());
  if (stars) stars->Play();
  PairCoins::PayPair();
  PairCoins::Show(coinsText.get());
  if (MyCard.empty()) {
    if (particlework) particlework->SetActive(true);
    PairPanels::ShowWin();
  }
  sv::Debug::Log(std::to_string(MyCard.size()));
  myBool = true;
}

void CardRotate::next() {
  // With currentScene at its default of 4 this loads scene 6.
  sv::SceneManager::LoadScene(currentScene + 2);
  CasualProgress::AdvanceLayout(kLayoutKey, static_cast<int>(Cards.size()));
}

const sv::MethodTable& CardRotate::Methods() const {
  // Turn passes "CallLate" and "CallBack" to Invoke as strings, so a renamed method needs its
  // string changed too.
  static const sv::MethodTable table = sv::MethodTable::Of<CardRotate>()
                                           .Add("CallLate", &CardRotate::CallLate)
                                           .Add("CallBack", &CardRotate::CallBack)
                                           .Add("CallMybool", &CardRotate::CallMybool)
                                           .Add("next", &CardRotate::next);
  return table;
}

}  // namespace hub
