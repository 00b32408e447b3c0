#pragma once
#include <string>

namespace sv {

// Opens a web page in the system browser. Only http and https addresses are opened; a run
// without a real window (headless, offscreen) only logs the address.
class Browser {
 public:
  // Whether the address was handed to the system browser.
  static bool Open(const std::string& url);
  static bool Openable(const std::string& url);
};

}  // namespace sv
