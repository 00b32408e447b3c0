/*
 * Runs the menu as a state machine: gameStatus says which layer is up and how HandleTouch reads
 * the first finger. Start restores the stored theme, paints it and measures the canvas before
 * moving the strip, because strip distances are fractions of the measured screen width. On the
 * main layer a drag moves the strip, and its release stores a theme and starts a glide, which
 * Update advances until ShowTheme paints the new theme. ShowTheme and ShowSettings read the ball
 * and the volumes back from GamePreference, so a choice has to be stored there before they run.
 */
#include "sports/bowling/MainSceneManager.h"

#include <cmath>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/services/HostBridge.h"
#include "platform/core/Screen.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "sports/bowling/BowlingGameController.h"
#include "sports/bowling/ButtonBounce.h"
#include "sports/bowling/GamePreference.h"
#include "sports/bowling/SceneTextureBuilder.h"
#include "sports/bowling/StatisticsRows.h"
#include "sports/bowling/ThemeStrip.h"
#include "sports/bowling/InputHelper.h"

namespace bowling {
namespace {

const sv::Color kChosen{1, 0.8f, 0.2f, 1};
const sv::Color kOther{0.15f, 0.18f, 0.3f, 1};

void Show(const sv::Ref<sv::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// An element's corners on the screen, in pixels: bottom-left and top-right.
sv::Rect ScreenRect(sv::RectTransform& element) {
  const auto corners = element.WorldCorners();
  return sv::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

sv::RectTransform* RectOf(const sv::Component* component) {
  return component ? component->gameObject()->GetComponent<sv::RectTransform>() : nullptr;
}

}  // namespace

// The order must follow the SCENE_TEXTURE ids of SceneTextureBuilder, as ShowTheme indexes this
// array by theme id: id 2 is REALITY.
const std::array<const char*, MainSceneManager::kThemes> MainSceneManager::kThemeNames = {
    "CITY", "COLOURFUL", "REALITY", "DANCE", "HORRIBLE", "DESERT", "GRASSLAND", "SWEET"};

const std::array<const char*, 6> MainSceneManager::kHelpTexts = {
    "1. In each frame you get upto 2 \n chances to knock over the pins",
    "2. You can change the bowling style \n to suit your needs",
    "3. Press the ball and move left or \n right to position the ball before \n each frame start",
    "4. Flick or gesture the device \n to bowl",
    "5. The faster the flick, the faster \n the ball will travel down the lane \n resulting in "
    "greater hitting power.",
    "6. Gesture a curve on the screen to \n throw a hook ball",
};

void MainSceneManager::Awake() { InputHelper::SetMultiTouchEnabled(false); }

void MainSceneManager::Start() {
  GamePreference::refreshVolumes();
  // The stored id is brought into 0 to 7 here, because ShowTheme uses it unchecked as an index
  // into kThemeNames.
  currentChoosedScene = GamePreference::getSceneId();
  if (currentChoosedScene < 0 || currentChoosedScene >= kThemes) {
    currentChoosedScene = SceneTextureBuilder::SCENE_TEXTURE_REALITY;
  }
  ShowTheme();
  // Comes before the first MoveStrip and ThumbnailLeft: both use screenWidth, which is 0 until
  // measured.
  MeasureScreen();
  for (const auto* button : {&button_setting, &button_score, &button_leaderboard}) {
    if (*button) barRest_[button->get()] = (*button)->transform()->localPosition();
  }
  if (button_play) barRest_[button_play->gameObject()] = button_play->transform()->localPosition();
  // Centres the chosen thumbnail without a glide. If the centred left edge is 0.4 and the
  // thumbnail's is 0.65, the strip moves by -0.25 of the screen width.
  MoveStrip(ThemeStrip::centred(sceneWidthToWorld) - ThumbnailLeft(currentChoosedScene));
  backToMain();
}

// The chosen theme's background, thumbnail frame, balls and chosen ball.
void MainSceneManager::ShowTheme() {
  // The theme is built anew on each call, so choosing a ball also makes all the theme's pictures
  // again.
  const auto theme = SceneTextureBuilder::getSceneTexture(currentChoosedScene);
  if (gui_background) gui_background->texture = theme->backgroundTexture;
  for (int i = 0; i < static_cast<int>(scenes.size()); ++i) {
    if (scenes[i]) scenes[i]->SetColor(i == currentChoosedScene ? kChosen : kOther);
  }
  const int count = static_cast<int>(theme->ballTextures.size());
  // The ball is stored per theme, and themes differ in their number of balls. An id of 5 in a
  // theme with four balls falls back to ball 0.
  currentChoosedBall = GamePreference::getBallTextureId(currentChoosedScene);
  if (currentChoosedBall < 0 || currentChoosedBall >= count) currentChoosedBall = 0;
  for (int i = 0; i < static_cast<int>(balls.size()); ++i) {
    if (!balls[i]) continue;
    // With four balls, objects 0 to 3 are shown and the rest hidden; getBallPicture gives the
    // hidden ones no picture.
    balls[i]->SetActive(i < count);
    if (auto* picture = balls[i]->GetComponent<sv::RawImage>()) picture->texture = theme->getBallPicture(i);
    // The halo is the image on the ball's parent object. It stays active and is made fully
    // transparent for the balls not chosen.
    if (auto* halo = balls[i]->transform()->parent()->gameObject()->GetComponent<sv::RawImage>()) {
      halo->SetColor(i == currentChoosedBall ? kChosen : sv::Color{0, 0, 0, 0});
    }
  }
  if (bowling_ball) bowling_ball->texture = theme->getBallPicture(currentChoosedBall);
  if (gui_text_choose_scene) gui_text_choose_scene->SetText(kThemeNames[currentChoosedScene]);
}

// Stores first, because ShowTheme reads the chosen ball back from the preferences. The id isn't
// checked here; ShowTheme replaces one out of range by 0.
void MainSceneManager::chooseBall(int ball) {
  GamePreference::setBallTextureId(currentChoosedScene, ball);
  ShowTheme();
}

// Layer and status change together, so that touches are never read for a layer that is hidden. A
// new layer has to join this list, or it stays up over the others.
void MainSceneManager::ShowOnly(const sv::Ref<sv::GameObject>& layer, int status) {
  for (const auto* each : {&mainLayer, &playModeLayer, &settingsLayer, &helpLayer, &statisticsLayer}) {
    Show(*each, *each == layer);
  }
  gameStatus = status;
}

// A button that is unassigned, or whose resting place Start did not record, doesn't hop.
void MainSceneManager::Bounce(const sv::Ref<sv::GameObject>& button, const char* name) {
  if (!button) return;
  const auto rest = barRest_.find(button.get());
  if (rest != barRest_.end()) ButtonBounce::Play(*button, name, rest->second);
}

void MainSceneManager::openPlayMode() {
  if (button_play) Bounce(button_play->gameObject(), "BTN_PLAY");
  // Opening a layer from the bar forgets an earlier back press, so quitting again takes two
  // presses on the main layer.
  quitFlag = false;
  ShowOnly(playModeLayer, GAME_STATUS_PLAY_MODE);
}

void MainSceneManager::playSingle() { Play(BowlingGameController::GAME_MODE_SINGLE_PLAYER); }

void MainSceneManager::playMulti() { Play(BowlingGameController::GAME_MODE_MULTI_PLAYER); }

void MainSceneManager::Play(int playerMode) {
  // Set before the load is requested, so the choice is in place whenever the lane scene starts.
  BowlingGameController::selectedPlayerMode = playerMode;
  sv::SceneManager::LoadSceneAsync(BowlingGameController::kFullGameScene);
}

void MainSceneManager::openSettings() {
  Bounce(button_setting, "BTN_SETTING");
  quitFlag = false;
  ShowSettings();
}

// Goes back to the settings rather than the main layer, without the hop that openSettings plays.
void MainSceneManager::leaveHelp() { ShowSettings(); }

void MainSceneManager::ShowSettings() {
  ShowOnly(settingsLayer, GAME_STATUS_SETTING);
  currentMusicVolume = GamePreference::getGameMusicVolume();
  currentSoundVolume = GamePreference::getGameSoundVolume();
  // With both flags down, a touch that ends without having moved a slider stores nothing.
  musicVolumeChanged = soundVolumeChanged = false;
  // Set without notifying, so that showing the stored volume doesn't count as a change by the
  // player.
  if (musicSlider) musicSlider->SetValueWithoutNotify(currentMusicVolume);
  if (soundSlider) soundSlider->SetValueWithoutNotify(currentSoundVolume);
}

void MainSceneManager::openHelp() { ShowOnly(helpLayer, GAME_STATUS_HELP); }

void MainSceneManager::openStatistics() {
  Bounce(button_score, "BTN_SCORE");
  quitFlag = false;
  ShowOnly(statisticsLayer, GAME_STATUS_STATISTICS);
  StatisticsRows::Fill(statisticValues);
}

// The host's more-games page; the layer and the quit flag stay. The bridge skips both calls
// when no host is attached.
void MainSceneManager::openLeaderboard() {
  Bounce(button_leaderboard, "BTN_LEADERBOARD");
  // This call goes out only while the play-mode layer is up, and before the page is asked for.
  if (gameStatus == GAME_STATUS_PLAY_MODE) sv::HostBridge::Call("dismissFeatureIcon");
  sv::HostBridge::Call("internalMoreGame");
}

void MainSceneManager::backToMain() { ShowOnly(mainLayer, GAME_STATUS_SELECTING); }

// Any status other than selecting leads to the main layer, help included. During a glide, this
// ends the glide and leaves the strip where it is.
void MainSceneManager::back() {
  if (gameStatus != GAME_STATUS_SELECTING) {
    backToMain();
    return;
  }
  // No time limit applies between the two presses; the flag holds until a bar layer opens or a
  // glide finishes.
  if (quitFlag) sv::Application::Quit();
  quitFlag = true;
}

// The screen's size, the bottom bar's top, a thumbnail's width and the sliders' touch zones,
// all from the laid-out canvas.
void MainSceneManager::MeasureScreen() {
  screenWidth = static_cast<float>(sv::Screen::width());
  screenHeight = static_cast<float>(sv::Screen::height());
  if (button_play) buttonZoneHeight = ScreenRect(*button_play).yMax();
  if (auto* thumbnail = RectOf(scenes.empty() ? nullptr : scenes[0].get())) {
    // Kept as a fraction of the screen width, like the strip's other distances: 270 pixels on a
    // 1080-pixel screen give 0.25.
    sceneWidthToWorld = ScreenRect(*thumbnail).width / screenWidth;
  }
  // The full height of the knob or track is passed as half the band's height, so a 40-pixel knob
  // gives a band 80 pixels high, centred on the track. A missing slider gets an empty zone.
  auto zone = [this](const sv::Ref<sv::Slider>& slider, bool byKnob) {
    if (!slider) return sv::Rect{};
    const sv::Rect track = ScreenRect(*RectOf(slider.get()));
    const float half = byKnob && slider->handleRect ? ScreenRect(*slider->handleRect).height
                                                     : track.height;
    return ThemeStrip::zone(track.center().y, half, screenWidth);
  };
  soundfx_bar_rect = zone(soundSlider, true);
  music_bar_rect = zone(musicSlider, false);
}

// The left edge as a fraction of the screen width, measured from where the strip stands now; 0 if
// the frame is missing. The theme must be a valid index into scenes.
float MainSceneManager::ThumbnailLeft(int theme) const {
  auto* thumbnail = RectOf(scenes[theme].get());
  return thumbnail ? ScreenRect(*thumbnail).x / screenWidth : 0;
}

// Turns a fraction of the screen width into pixels and moves the whole row relative to its present
// place; a negative fraction moves it left.
void MainSceneManager::MoveStrip(float fraction) {
  if (sceneStrip) sceneStrip->transform()->Translate({fraction * screenWidth, 0, 0}, sv::Space::World);
}

void MainSceneManager::Update() {
  // Touches come first, so a finger put down during a glide stops it before Glide can move the
  // strip again in this frame.
  HandleTouch();
  if (gameStatus == GAME_STATUS_SCENE_SELECTOR_ANIAMTIONING) Glide();
  if (InputHelper::GetKeyDown(sv::KeyCode::Escape)) back();
}

// The first touch: a touch stops a glide where it is; the main layer and the settings layer
// read touches of their own beside their buttons.
void MainSceneManager::HandleTouch() {
  if (InputHelper::touchCount() == 0) return;
  const sv::Touch touch = InputHelper::touches().front();
  switch (gameStatus) {
    case GAME_STATUS_SELECTING: MainLayerTouch(touch); break;
    // The touch that stops a glide has its beginning used up here, so selectionMode stays at
    // nothing and the same finger can't drag the strip. The next touch can.
    case GAME_STATUS_SCENE_SELECTOR_ANIAMTIONING: gameStatus = GAME_STATUS_SELECTING; break;
    case GAME_STATUS_SETTING: SettingsTouch(touch); break;
    case GAME_STATUS_HELP:
    case GAME_STATUS_PLAY_MODE:
    case GAME_STATUS_STATISTICS: break;
    default: gameStatus = GAME_STATUS_SELECTING; break;
  }
}

void MainSceneManager::MainLayerTouch(const sv::Touch& touch) {
  const float x = touch.position.x;
  switch (touch.phase) {
    case sv::TouchPhase::Began: {
      auto* strip = RectOf(scenes.empty() ? nullptr : scenes[0].get());
      // The first thumbnail's height stands for the whole row, so a drag may also start in the
      // gaps between thumbnails. The bottom bar's area is left to its buttons.
      const bool inStrip = touch.position.y >= buttonZoneHeight && strip &&
                           touch.position.y >= ScreenRect(*strip).yMin() &&
                           touch.position.y <= ScreenRect(*strip).yMax();
      selectionMode = inStrip ? STATUS_SELECT_SCENE : STATUS_SELECT_NOTHING;
      lastTouchX = x;
      break;
    }
    case sv::TouchPhase::Moved:
      // lastTouchX only advances when the strip moves, so small moves add up: three of 4 pixels
      // count as 12 against the slop.
      if (selectionMode == STATUS_SELECT_SCENE && std::abs(x - lastTouchX) > ThemeStrip::kDragSlopPixels) {
        MoveStrip((x - lastTouchX) / screenWidth);
        lastTouchX = x;
      }
      break;
    case sv::TouchPhase::Ended:
    case sv::TouchPhase::Canceled:
      if (selectionMode == STATUS_SELECT_SCENE) StripEnd();
      selectionMode = STATUS_SELECT_NOTHING;
      break;
    case sv::TouchPhase::Stationary: break;
  }
}

// The released strip settles on a theme, stored at once, and glides it to the centre.
void MainSceneManager::StripEnd() {
  std::vector<float> lefts;
  for (int i = 0; i < static_cast<int>(scenes.size()); ++i) lefts.push_back(ThumbnailLeft(i));
  const auto choice = ThemeStrip::release(lefts, sceneWidthToWorld);
  // Without a choice, the strip stays where it was let go and the theme is unchanged.
  if (!choice) return;
  // Stored before the glide starts, so a touch or the back key that cuts the glide short doesn't
  // lose the choice.
  GamePreference::setSceneId(choice->theme);
  currentChoosedScene = choice->theme;
  gameStatus = GAME_STATUS_SCENE_SELECTOR_ANIAMTIONING;
  moveDeltaDistance = ThemeStrip::glideSpeed(choice->anchor, sceneWidthToWorld);
  // The glide tracks its place from the anchor by adding up its own steps instead of measuring the
  // thumbnail again.
  currentScenePosition = choice->anchor;
}

// The distance is signed: with the centred place at 0.4 and the glide at 0.38, 0.02 of the screen
// width is left.
void MainSceneManager::Glide() {
  const float distance = ThemeStrip::centred(sceneWidthToWorld) - currentScenePosition;
  if (ThemeStrip::glideDone(moveDeltaDistance, distance)) {
    // Moves by exactly what is left, so the thumbnail ends on the centre whatever the frame rate.
    MoveStrip(distance);
    gameStatus = GAME_STATUS_SELECTING;
    quitFlag = false;
    ShowTheme();
    return;
  }
  const float step = ThemeStrip::glideStep(moveDeltaDistance, sv::Time::deltaTime());
  // The tracked place and the strip must advance by the same step, or the last move would miss the
  // centre.
  currentScenePosition += step;
  MoveStrip(step);
}

// A touch on a slider's band sets it; the changed volumes are stored when the touch ends.
void MainSceneManager::SettingsTouch(const sv::Touch& touch) {
  if (touch.phase == sv::TouchPhase::Ended || touch.phase == sv::TouchPhase::Canceled) {
    // The flags stay up until the settings are shown again, so a later release stores the same
    // volume once more.
    if (soundVolumeChanged) GamePreference::setGameSoundVolume(currentSoundVolume);
    if (musicVolumeChanged) GamePreference::setGameMusicVolume(currentMusicVolume);
    return;
  }
  if (touch.phase == sv::TouchPhase::Stationary) return;
  // The touch's x alone sets the value; its y only picks the band. The track is measured afresh,
  // while the band dates from Start.
  auto slide = [&](sv::Slider& slider, float& value, bool& changed) {
    const sv::Rect track = ScreenRect(*RectOf(&slider));
    value = ThemeStrip::sliderValue(touch.position.x, track.x, track.width);
    changed = true;
    slider.SetValueWithoutNotify(value);
  };
  // Tested again at each move, so a finger sliding from one band into the other changes sliders.
  // Where the bands overlap, music wins.
  if (musicSlider && music_bar_rect.Contains(touch.position)) {
    slide(*musicSlider, currentMusicVolume, musicVolumeChanged);
  } else if (soundSlider && soundfx_bar_rect.Contains(touch.position)) {
    slide(*soundSlider, currentSoundVolume, soundVolumeChanged);
  }
}

const sv::MethodTable& MainSceneManager::Methods() const {
  // The names are plain strings, so renaming a method here must be matched wherever it is called
  // by name. The table is built once, on the first call.
  static const sv::MethodTable table = sv::MethodTable::Of<MainSceneManager>()
                                           .Add("chooseBall", &MainSceneManager::chooseBall)
                                           .Add("openPlayMode", &MainSceneManager::openPlayMode)
                                           .Add("playSingle", &MainSceneManager::playSingle)
                                           .Add("playMulti", &MainSceneManager::playMulti)
                                           .Add("openSettings", &MainSceneManager::openSettings)
                                           .Add("leaveHelp", &MainSceneManager::leaveHelp)
                                           .Add("openHelp", &MainSceneManager::openHelp)
                                           .Add("openStatistics", &MainSceneManager::openStatistics)
                                           .Add("openLeaderboard", &MainSceneManager::openLeaderboard)
                                           .Add("backToMain", &MainSceneManager::backToMain);
  return table;
}

}  // namespace bowling
