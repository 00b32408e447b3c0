#pragma once
#include <functional>
#include <memory>
#include <string>

#include "app/Options.h"

namespace slugvane {

// What shows the game: a window (or an offscreen surface) that feeds input and draws frames.
// Headless runs without screenshots have none.
class Frontend {
 public:
  virtual ~Frontend() = default;
  // Feeds window events to the input; false once the window was closed.
  virtual bool Poll() = 0;
  // Draws the frame and shows it.
  virtual void Present() = 0;
  virtual void SetDrawing(bool on) = 0;
  virtual bool Screenshot(const std::string& file) = 0;
  // True for a real window: frames then follow the clock instead of a fixed step.
  virtual bool realTime() const = 0;

  // Made by the drawing room when it is linked; absent otherwise. Sets the error text when a
  // frontend was wanted but cannot be opened.
  using Factory = std::function<std::unique_ptr<Frontend>(const Options&, std::string& error)>;
  static void SetFactory(Factory factory);
  static std::unique_ptr<Frontend> Make(const Options& options, std::string& error);
};

}  // namespace slugvane
