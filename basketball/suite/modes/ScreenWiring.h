#pragma once

namespace suite {

// How a game controller that starts on a court gets its screen pieces (panels, labels, the
// HUD's parts): the screens are built above the controllers, so the court's HUD installs the
// wiring when it wakes and the controller applies it when it starts. Before any HUD has woken
// there is nothing to wire.
template <class Controller>
class ScreenWiring {
 public:
  using Wire = void (*)(Controller& controller);

  static void Set(Wire wire) { wire_ = wire; }
  static void Apply(Controller& controller) {
    if (wire_) wire_(controller);
  }

 private:
  static inline Wire wire_ = nullptr;
};

}  // namespace suite
