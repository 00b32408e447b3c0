#pragma once
#include <functional>

#include "platform/core/Ref.h"

namespace hub {

// The hand-off of each chained game, by its number in the chain (1..15): what the next-level
// button runs to leave that game. Each game registers its row once, through the static field
// in which its controller stores itself, so the canvas never names a game's class. A row whose
// controller is not live in the running scene hands over nothing.
class HandOffs {
 public:
  static constexpr int kFirstGame = 1;
  static constexpr int kLastGame = 15;

  // `controller` is the controller class's static field (it outlives every scene); `action`
  // runs on the controller it holds, when that one is live.
  template <class C>
  static void Register(int game, const sv::Ref<C>& controller, std::function<void(C&)> action) {
    Put(game, Row{[&controller] { return controller.get() != nullptr; },
                  [&controller, action = std::move(action)] { action(*controller); }});
  }
  template <class C>
  static void Register(int game, const sv::Ref<C>& controller, void (C::*method)()) {
    Register<C>(game, controller, [method](C& c) { (c.*method)(); });
  }

  static void Unregister(int game);
  static bool InChain(int game) { return game >= kFirstGame && game <= kLastGame; }
  // The game has a row and its controller is live in the running scene.
  static bool Live(int game);
  // Runs the row of `game` when it is live; returns whether it ran.
  static bool Run(int game);

 private:
  struct Row {
    std::function<bool()> live;
    std::function<void()> handOff;
  };
  static void Put(int game, Row row);
  static Row& RowOf(int game);
};

}  // namespace hub
