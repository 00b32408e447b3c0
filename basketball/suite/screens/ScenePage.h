#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/EventHandlers.h"

namespace sv {
class Image;
class Text;
}  // namespace sv

namespace suite {

class PanelManager;

// A court's card in a classic or championship court list: the front shows the court, its prize,
// fee and players online; the back its description. A tap on the front chooses the court, a tap
// on the back turns the card to its front.
class ScenePage : public sv::Component, public sv::PointerClickHandler {
 public:
  static constexpr std::string_view kClassName = "ScenePage";
  static constexpr float kTurnSeconds = 0.2f;
  using Listener = std::function<void(int)>;

  sv::Ref<sv::GameObject> _frontSide, _backSide;
  sv::Ref<sv::Image> _frontImage, _backImage;
  sv::Ref<sv::Text> _titleText, _moneyCountText, _backPrizeText, _payText, _onlineText, _backDescText;

  void InitPage(int index, int fee, int prize, int online, const std::string& desc);
  void AddClickListener(Listener listener) { _clickListener = std::move(listener); }
  void TurnToFront();
  void TurnToBack();
  void OnClick();
  void OnPointerClick(sv::PointerEventData&) override { OnClick(); }
  int Index() const { return _index; }
  bool FrontShown() const;

  // The court's own colour, for its card and screens.
  static sv::Color CourtColor(int index);

  const sv::MethodTable& Methods() const override;

 protected:
  // A tap on the front: the listener gets the court.
  virtual void Choose() {
    if (_clickListener) _clickListener(_index);
  }
  // The jump sound of a turn (none when negative).
  virtual int TurnSound(bool front) const { return front ? 1 : 0; }
  // The court's index, title and pictures.
  void ShowCourt(int index);

  int _index = 0;

 private:
  // Turns edge-on, swaps the faces, and turns on to `end` degrees.
  void Turn(bool front, float end);

  Listener _clickListener;
};

// The older court card: pictures only, no texts and no listener; a tap on its front opens the
// classic search ("Classic_Match" on the card's canvas) through the menu's "MenuManager" for its
// court. Its turns are silent.
class ClassicScenePage : public ScenePage {
 public:
  static constexpr std::string_view kClassName = "ClassicScenePage";

  void Start() override;
  void InitPage(int index);

 protected:
  void Choose() override;
  int TurnSound(bool) const override { return -1; }

 private:
  sv::Ref<PanelManager> _menuMgr;
  sv::Ref<sv::GameObject> _matchPage;
};

}  // namespace suite
