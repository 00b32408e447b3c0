/*
 * Builds the four cards of the play menu and hands their widgets to KickMenu. Each helper makes a
 * card with Card, adds its texts and buttons, and stores in the menu's fields whatever KickMenu
 * later fills or switches. Start and resume widgets are grouped under separate nodes, so the menu
 * can swap a whole group at once. Nothing is hidden here; which group and which lock is visible is
 * settled when KickMenu::OnEnter runs. The cup and batting cards also give the tutorials object
 * its pointing hands.
 */
#include "baseball/shell/KickMenuLayout.h"

#include <string>

#include "baseball/shell/KickMenu.h"
#include "baseball/shell/RewardIcons.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellWidgets.h"
#include "baseball/shell/TutorialsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UISprite.h"

namespace baseball {
namespace {

using W = ShellWidgets;
constexpr sv::Vector2 kCardSize{190, 330};
constexpr sv::Vector2 kButtonSize{160, 54};
const sv::Color kSoft(0.8f, 0.86f, 1.0f);

// Slots 0 to 3 are centred at x -300, -100, 100 and 300, which leaves a gap of 10 between cards
// 190 wide. The returned transform is the card's own, so callers place their widgets relative to
// its centre.
sv::Transform* Card(sv::Transform* parent, int slot, const std::string& title,
                    const sv::Color& stripe) {
  sv::GameObject* card = W::Node(title, parent, {-300.0f + 200.0f * slot, -25});
  sv::Transform* t = card->transform();
  W::Box("Frame", t, {0, 0}, kCardSize, W::kPanel, 2);
  W::Box("Stripe", t, {0, 128}, {kCardSize.x - 8, 60}, stripe, 3);
  W::Text("Title", t, {0, 128}, 26, 170, sv::Color::white(), 4, title);
  return t;
}

// Covers the whole card at depths 10 to 12, above the 2 to 5 passed for the card's own widgets. A
// card widget given a greater depth would show through the lock.
sv::GameObject* Lock(sv::Transform* card) {
  sv::GameObject* lock = W::Box("lock", card, {0, 0}, kCardSize, sv::Color(0.02f, 0.04f, 0.1f, 0.78f), 10)
                             ->gameObject();
  W::Box("Badge", lock->transform(), {0, 10}, {120, 44}, W::kGrey, 11, "pill");
  W::Text("Locked", lock->transform(), {0, 10}, 22, 110, sv::Color::white(), 12, "LOCKED");
  W::Text("Hint", lock->transform(), {0, -40}, 16, 170, kSoft, 12, "Level up to unlock", 2);
  W::Block(*lock, kCardSize);
  return lock;
}

// Play and Resume both call QuickGameAction, which looks for the saved game itself. Restart needs
// its own action because it asks before giving up that game.
void QuickGame(KickMenu& menu, sv::Transform* parent) {
  sv::Transform* t = Card(parent, 0, "QUICK GAME", W::kOrange);
  W::Text("Info", t, {0, 50}, 18, 170, kSoft, 4, "One game against\na team of your level", 2);
  sv::GameObject* start = W::Node("startGame", t);
  W::Button("Play", start->transform(), {0, -128}, kButtonSize, W::kOrange, "PLAY", 4, &menu,
            "QuickGameAction");
  menu.startGame = start;
  sv::GameObject* resume = W::Node("resumeGame", t);
  // Starts empty; KickMenu::UpdateQuickGame writes the teams and the score when there is a saved
  // game.
  menu.labelScore = W::Text("labelScore", resume->transform(), {0, -30}, 18, 176,
                            sv::Color::white(), 4, "", 2);
  W::Button("Resume", resume->transform(), {0, -84}, kButtonSize, W::kGreen, "RESUME", 4, &menu,
            "QuickGameAction");
  W::Button("Restart", resume->transform(), {0, -142}, {160, 44}, W::kRed, "RESTART", 4, &menu,
            "RestartAction");
  menu.resumeGame = resume;
}

void Season(KickMenu& menu, sv::Transform* parent) {
  sv::Transform* t = Card(parent, 1, "SEASON", W::kBlue);
  sv::GameObject* start = W::Node("startSeason", t);
  W::Text("Info", start->transform(), {0, 40}, 18, 170, kSoft, 4,
          "Play a whole season\nand win the play-offs", 2);
  W::Button("Start", start->transform(), {0, -128}, kButtonSize, W::kBlue, "START", 4, &menu,
            "SeasonAction");
  menu.startSeason = start;
  sv::GameObject* resume = W::Node("resumeSeason", t);
  menu.seasonYear = W::Text("seasonYear", resume->transform(), {0, 50}, 24, 170, W::kGold, 4);
  menu.seasonGameNum = W::Text("seasonGameNum", resume->transform(), {0, 10}, 20, 170,
                               sv::Color::white(), 4);
  W::Button("Continue", resume->transform(), {0, -128}, kButtonSize, W::kGreen, "CONTINUE", 4,
            &menu, "SeasonAction");
  menu.resumeSeason = resume;
  // The lock belongs to the card and not to either group, so swapping start for resume does not
  // affect it.
  menu.lockSeason = Lock(t);
}

void Cup(KickMenu& menu, sv::Transform* parent, TutorialsManager& tutorials) {
  sv::Transform* t = Card(parent, 2, "CUP", sv::Color(0.75f, 0.45f, 0.95f));
  W::Text("Prize", t, {0, 74}, 16, 170, kSoft, 4, "PRIZE");
  // The prize is placed on the card itself because it is shown both before and during a cup, while
  // the timer is a separate label that can be hidden alone.
  menu.reward = RewardIcons::Build(t, 0, 32, 5);
  menu.labelRewardTime = W::Text("labelRewardTime", t, {0, -12}, 18, 170, W::kGold, 4, "");
  sv::GameObject* start = W::Node("startCup", t);
  W::Text("Fee", start->transform(), {-30, -56}, 16, 80, kSoft, 4, "ENTRY");
  W::Box("Coin", start->transform(), {18, -56}, {22, 22}, W::kGold, 4, "pill");
  menu.cupPrice = W::Text("cupPrice", start->transform(), {58, -56}, 18, 70, sv::Color::white(), 4);
  W::Button("Enter", start->transform(), {0, -128}, kButtonSize, W::kOrange, "ENTER", 4, &menu,
            "CupAction");
  menu.startCup = start;
  sv::GameObject* resume = W::Node("resumeCup", t);
  menu.cupRound = W::Text("cupRound", resume->transform(), {0, -56}, 20, 170, sv::Color::white(), 4);
  W::Button("Continue", resume->transform(), {0, -128}, kButtonSize, W::kGreen, "CONTINUE", 4,
            &menu, "CupAction");
  menu.resumeCup = resume;
  menu.lockCup = Lock(t);
  // The hand's parent is the tutorials object and not the card, so its x of 100 repeats the centre
  // of slot 2 and has to be changed along with the card. Depth 14 puts it above the lock.
  tutorials.handCup = W::Hand("handCup", tutorials.transform(), {100, -95}, 14);
}

void Challenge(KickMenu& menu, sv::Transform* parent, ShellManager& shell,
               TutorialsManager& tutorials) {
  sv::Transform* t = Card(parent, 3, "BATTING", W::kGreen);
  // Only the hint text is switched by startChallenge; the Play button below stays whether or not
  // there is a record.
  menu.startChallenge = W::Text("startChallenge", t, {0, 40}, 18, 170, kSoft, 4,
                                "Hit as many pitches\nas you can!", 2)->gameObject();
  menu.labelRecord = W::Text("labelRecord", t, {0, 40}, 22, 170, sv::Color::white(), 4);
  // The target here is the shell, not the menu, so KickMenu has no action for this button.
  W::Button("Play", t, {0, -128}, kButtonSize, W::kGreen, "PLAY", 4, &shell, "ChallengePressed");
  menu.lockBatter = Lock(t);
  // The x of 300 repeats the centre of slot 3.
  tutorials.handChallenge = W::Hand("handChallenge", tutorials.transform(), {300, -95}, 14);
}

}  // namespace

// The component is added before the cards are built, because they store their widgets in it and
// name it as the target of their buttons. The tutorials object must already exist, as two cards
// write to it.
KickMenu* KickMenuLayout::Build(sv::Transform* parent, ShellManager& shell,
                                TutorialsManager& tutorials) {
  sv::GameObject* root = W::Node("KickMenu", parent);
  auto* menu = root->AddComponent<KickMenu>();
  sv::Transform* t = root->transform();
  QuickGame(*menu, t);
  Season(*menu, t);
  Cup(*menu, t, tutorials);
  Challenge(*menu, t, shell, tutorials);
  return menu;
}

}  // namespace baseball
