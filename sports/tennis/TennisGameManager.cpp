/*
 * Runs a tennis match from the first serve to the closing panel. Court volumes and other callers
 * report a point, Point counts it, and Reset then plays the timed pause: celebration, new score,
 * verdict and next serve. Serve creates a ball and hands it to both players. Two flags guard this
 * flow: resetting keeps one pause from starting on top of another, and matchOver stops counting
 * and serving. A bonus round skips the pause and goes to BonusEnd, which pays the diamonds out.
 */
#include "sports/tennis/TennisGameManager.h"

#include <string>

#include "hub/ballpump/ChainResult.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Haptics.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "sports/tennis/CameraMovement.h"
#include "sports/tennis/Opponent.h"
#include "sports/tennis/PowerupBallSpawner.h"
#include "sports/tennis/TennisBall.h"
#include "sports/tennis/TennisPlayer.h"
#include "sports/tennis/TennisRules.h"
#include "sports/tennis/VisitorSpawner.h"

namespace tennis {
namespace {

// Scene slots may be left empty, so a null object is passed over here instead of at each call.
void Show(sv::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void Play(sv::AudioSource* source) {
  if (source) source->Play();
}

// Where a figure walks back to between points: the middle of its own baseline.
sv::Vector3 Middle(const sv::Transform& figure) {
  // Only x is cleared. A figure at (3, 0, -8) gets (0, 0, -8); keeping its own z also keeps the
  // target from being all zero, which TennisFigure::Run takes as no target.
  return {0, figure.position().y, figure.position().z};
}

}  // namespace

sv::Ref<TennisGameManager> TennisGameManager::instance;

void TennisGameManager::next() { sv::SceneManager::LoadScene(currentscene + 2); }

void TennisGameManager::Awake() {
  instance = this;
  Show(canvas.get(), true);
}

void TennisGameManager::OnDestroy() {
  // A paused match left by a scene load must not leave the next scene frozen.
  if (paused_) sv::Time::SetTimeScale(1);
}

void TennisGameManager::Start() {
  // Far stronger than the earth's 9.81, so balls drop faster. It is set for the physics as a
  // whole, not just for the ball.
  sv::Physics::SetGravity({0, -25, 0});
  for (auto& piece : confetti) Show(piece.get(), false);
  PickColors();
  // The user serves first. Since playerServe starts out false, the first reset then gives the
  // serve to the opponent.
  if (player) player->showBar = true;
  // Passing false applies the stored setting without flipping it.
  SetAudio(false);
  SetHaptic(false);
  if (bonus) {
    Show(diamondsLabel ? diamondsLabel->gameObject() : nullptr, false);
  } else {
    Show(characterAvailableIcon.get(), sv::Prefs::GetInt(kDiamondsKey) >= kCharacterPrice);
  }
  // The stored value replaces the scene's pointsToWin; with nothing stored yet, the match goes to
  // a single point.
  pointsToWin = sv::Prefs::GetInt(kPointsToWinKey, 1);
  ShowScore();
}

void TennisGameManager::PickColors() {
  if (colorSchemes.empty()) return;
  const ColorScheme& scheme =
      colorSchemes[sv::Random::Range(0, static_cast<int>(colorSchemes.size()))];
  if (floor) floor->color = scheme.floor;
  if (stadium) stadium->color = scheme.background;
  if (court) court->color = scheme.court;
}

void TennisGameManager::Serve() {
  if (!ball.valid() || !spawnPos) return;
  sv::GameObject* copy = sv::Templates::Instantiate(ball.name, spawnPos->position(),
                                                    sv::Quaternion::identity());
  // Both players must point at the new ball, because each serve makes a fresh copy. If the copy
  // fails, all three references become null and CourtTriggered ignores hits.
  ballScript = copy ? copy->GetComponent<TennisBall>() : nullptr;
  if (player) player->ball = ballScript;
  if (opponent) opponent->ball = ballScript;
}

void TennisGameManager::CourtTriggered(bool net) {
  if (!ballScript) return;
  Point(TennisRules::PlayerWins(net, ballScript->playerHit));
}

void TennisGameManager::WinPoint() { Point(true); }

void TennisGameManager::LosePoint() { Point(false); }

void TennisGameManager::Point(bool won) {
  if (matchOver) return;
  ++(won ? playerPoints : opponentPoints);
  sv::Debug::Log(std::string(won ? "POINT WON " : "POINT LOST ") + std::to_string(playerPoints) +
                 "-" + std::to_string(opponentPoints));
  if (!resetting) StartCoroutine(Reset(won));
}

void TennisGameManager::FireBall() {
  WinPoint();
  if (cameraMovement) cameraMovement->Shake(0.2f, 1.2f);
}

sv::Routine TennisGameManager::Reset(bool won) {
  resetting = true;
  if (bonus) {
    StartCoroutine(BonusEnd());
    // Leaves resetting true on purpose of the flow: the round is closing and no later point may
    // start another reset.
    co_return;
  }
  if (player) {
    player->target = Middle(*player->transform());
    player->ShowRing(false);
  }
  if (opponent) opponent->target = Middle(*opponent->transform());
  // It bounces on for a moment where it came down, then goes.
  if (ballScript && !ballScript->inactive) ballScript->Retire(kBallAfterPoint);
  co_await sv::WaitForSeconds(0.75f);
  if (cameraMovement && scoreCamTarget) {
    cameraMovement->SwitchTargetTemp(scoreCamTarget.get(), 1.5f, 0.5f);
  }
  co_await sv::WaitForSeconds(0.5f);
  // Awaited, so the score changes only after the confetti is out, 0.15 seconds for each piece on a
  // won point.
  co_await Celebrate(won);
  co_await sv::WaitForSeconds(1.0f / 6.0f);
  ShowScore();
  Pulse();
  if (powerups) powerups->RandomSpawn();
  co_await sv::WaitForSeconds(0.25f);
  // Must finish before the matchOver test below, since it is what sets that flag.
  co_await Decide();
  co_await sv::WaitForSeconds(1);
  for (auto& piece : confetti) Show(piece.get(), false);
  if (!matchOver) {
    if (playerServeOnly || playerServe) {
      if (player) player->showBar = true;
    } else {
      StartCoroutine(OpponentServe());
    }
    // The turn is flipped after it has been used: false sends this serve to the opponent and the
    // next one to the user. With playerServeOnly it is left alone.
    if (!playerServeOnly) playerServe = !playerServe;
  }
  co_await sv::WaitForSeconds(1);
  // Cleared a second after the serve is handed over. The opponent's countdown takes three seconds,
  // so the flag is down again before that ball exists.
  resetting = false;
}

sv::Routine TennisGameManager::Celebrate(bool won) {
  if (won) {
    if (visitors) visitors->Cheer();
    for (auto& piece : confetti) {
      Show(piece.get(), true);
      co_await sv::WaitForSeconds(0.15f);
    }
    Play(scorePointAudio.get());
  } else {
    if (visitors) visitors->Disbelief();
    Play(losePointAudio.get());
  }
}

// Ends the match once a side has the points to win, or marks match point.
sv::Routine TennisGameManager::Decide() {
  if (playerPoints >= pointsToWin || opponentPoints >= pointsToWin) {
    // Set here and not in MatchEnd, so Reset sees it as soon as Decide returns and starts no
    // serve.
    matchOver = true;
    StartCoroutine(MatchEnd(playerPoints >= pointsToWin));
  } else if (TennisRules::MatchPoint(playerPoints, opponentPoints, pointsToWin)) {
    co_await sv::WaitForSeconds(0.5f);
    Show(matchPoint.get(), true);
    Play(matchPointAudio.get());
    co_await sv::WaitForSeconds(0.5f);
  }
}

sv::Routine TennisGameManager::OpponentServe() {
  for (int count = 3; count > 0; --count) {
    if (countDown) countDown->SetText(std::to_string(count));
    Show(countDown ? countDown->gameObject() : nullptr, true);
    co_await sv::WaitForSeconds(1);
  }
  Show(countDown ? countDown->gameObject() : nullptr, false);
  Show(matchPoint.get(), false);
  if (!opponent) co_return;
  opponent->JustHit();
  opponent->Swing(Opponent::kServe);
  // Waits for the strike pose of the serve clip, keyed at 0.28 seconds. Serve has to come before
  // HitBall, as it gives the opponent its ball.
  co_await sv::WaitForSeconds(0.28f);
  Serve();
  opponent->HitBall(true, opponentSpawnPos.get());
}

sv::Routine TennisGameManager::MatchEnd(bool won) {
  if (cameraMovement) cameraMovement->Zoom(false);
  co_await sv::WaitForSeconds(0.25f);
  if (won) {
    hub::ChainResult::ShowWon();
    // Only a win moves the stored target on, so a lost match is replayed to the same number of
    // points.
    sv::Prefs::SetInt(kPointsToWinKey,
                      TennisRules::NextPointsToWin(sv::Prefs::GetInt(kPointsToWinKey, 1)));
  } else {
    hub::ChainResult::ShowFailed();
  }
  sv::Debug::Log("LEVEL COMPLETE");
}

void TennisGameManager::AddBonus() {
  // The round has been paid out: a target broken while it closes earns nothing more.
  if (matchOver) return;
  ++bonusDiamonds;
  Play(scorePointAudio.get());
  if (diamondsLabel) {
    diamondsLabel->gameObject()->SetActive(true);
    diamondsLabel->SetText(std::to_string(bonusDiamonds));
  }
  // The goal grows with the stored value: 0 asks for 3 diamonds, 2 asks for 5.
  if (bonusDiamonds < sv::Prefs::GetInt(kBonusMaxKey) + 3) return;
  // Raised before the pay-out starts, so a point scored meanwhile cannot start Reset and with it a
  // second BonusEnd.
  resetting = true;
  Show(diamondsLabel ? diamondsLabel->gameObject() : nullptr, false);
  StartCoroutine(BonusEnd());
}

sv::Routine TennisGameManager::BonusEnd() {
  matchOver = true;
  sv::Prefs::SetInt(kDiamondsKey, sv::Prefs::GetInt(kDiamondsKey) + bonusDiamonds);
  if (bonuspopupLabel) {
    bonuspopupLabel->SetText("+" + std::to_string(bonusDiamonds));
    bonuspopupLabel->gameObject()->SetActive(true);
  }
  Show(bonuspopup.get(), true);
  const int grown = sv::Prefs::GetInt(kBonusMaxKey);
  // With maxBonusTargets at 6 the stored value climbs from 0 to 3 and stops, which holds the goal
  // at 6 diamonds.
  if (grown < maxBonusTargets - 3) sv::Prefs::SetInt(kBonusMaxKey, grown + 1);
  co_await sv::WaitForSeconds(1.25f);
  sv::SceneManager::LoadScene(0);
}

void TennisGameManager::Pause() {
  paused_ = !paused_;
  Show(pausePanel.get(), paused_);
  if (paused_) {
    freeze_ = StartCoroutine(Freeze());
    return;
  }
  // A freeze still pending from a quick pause and resume must not fire under a hidden panel.
  if (freeze_) StopCoroutine(freeze_);
  freeze_ = {};
  sv::Time::SetTimeScale(1);
}

sv::Routine TennisGameManager::Freeze() {
  // The game runs on for a third of a second behind the panel before time stops.
  co_await sv::WaitForSeconds(1.0f / 3.0f);
  sv::Time::SetTimeScale(0);
}

void TennisGameManager::SetAudio(bool change) {
  int v = sv::Prefs::GetInt(kAudioKey);
  if (change) {
    // Any stored value other than 0 flips back to 0, which is sound on.
    v = v == 0 ? 1 : 0;
    sv::Prefs::SetInt(kAudioKey, v);
  }
  // Any value but 0 mutes, and the mute mark shows for all of them.
  Show(audioLine.get(), v != 0);
  sv::AudioListener::SetVolume(v != 0 ? 0.0f : 1.0f);
}

void TennisGameManager::SetHaptic(bool change) {
  int v = sv::Prefs::GetInt(kHapticKey);
  if (change) {
    v = v == 0 ? 1 : 0;
    sv::Prefs::SetInt(kHapticKey, v);
  }
  // 0 means vibration is on, the same sense as the sound setting, so a stored 0 leaves the mark
  // hidden.
  useHapticFeedback = v == 0;
  Show(vibrateLine.get(), v != 0);
}

void TennisGameManager::Pulse() const {
  if (useHapticFeedback) sv::Haptics::MediumImpact();
}

void TennisGameManager::CharacterSelection() { sv::SceneManager::LoadScene("Player shop"); }

void TennisGameManager::Home() {
  // Time may still be stopped by a pause, so it is restored before the active scene is loaded
  // afresh.
  sv::Time::SetTimeScale(1);
  sv::SceneManager::LoadScene(sv::SceneManager::GetActiveScene().buildIndex());
}

void TennisGameManager::ShowScore() {
  if (playerPointsLabel) playerPointsLabel->SetText(std::to_string(playerPoints));
  if (opponentPointsLabel) opponentPointsLabel->SetText(std::to_string(opponentPoints));
}

const sv::MethodTable& TennisGameManager::Methods() const {
  // Built once and shared. The keys are plain text, so renaming a method in C++ leaves its key as
  // it was, and a method without an entry cannot be found through this table.
  static const sv::MethodTable table =
      sv::MethodTable::Of<TennisGameManager>()
          .Add("next", &TennisGameManager::next)
          .Add("Pause", &TennisGameManager::Pause)
          .Add("SetAudio", &TennisGameManager::SetAudio)
          .Add("SetHaptic", &TennisGameManager::SetHaptic)
          .Add("SoundButton", &TennisGameManager::SoundButton)
          .Add("VibrationButton", &TennisGameManager::VibrationButton)
          .Add("CharacterSelection", &TennisGameManager::CharacterSelection)
          .Add("Home", &TennisGameManager::Home);
  return table;
}

}  // namespace tennis
