#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/EventHandlers.h"

namespace sv {

class Graphic;

// Base of the UI elements the player works (buttons, sliders, toggles): whether it can be
// used now, and the tint of its target graphic for its state.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler {
 public:
  static constexpr std::string_view kClassName = "Selectable";
  enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

  struct ColorBlock {
    Color normal = Color::white();
    Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color selected{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  };

  ColorBlock colors;
  // The graphic tinted by state; the graphic on the same object when none is set.
  Ref<Graphic> targetGraphic;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Its own flag and every canvas group above it allow it.
  bool IsInteractable() const;
  State state() const;

  void Awake() override;
  void OnEnable() override;
  void Update() override { RefreshTint(); }
  void OnDisable() override;

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnSelect(PointerEventData& data) override;
  void OnDeselect(PointerEventData& data) override;

 protected:
  // A click counts only from a press that began after this element was on screen: a press made
  // before it appeared under the finger (a swipe going on as a panel opens) is not aimed at it.
  bool TakesClick(const PointerEventData& data) const;

 private:
  void RefreshTint();

  int shownFrame_ = 0;
  bool interactable_ = true;
  bool pointerDown_ = false;
  bool pointerInside_ = false;
  bool selected_ = false;
};

}  // namespace sv
