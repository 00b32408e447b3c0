#pragma once
#include <string_view>

#include "basketball/arcade/Arcade_MessageDialog.h"

namespace suite {

// The suite's message: it slides to the middle in half a second on real time (through a
// pause too), stays for as many seconds as the time scale when it arrives, and removes itself;
// it behaves as the arcade shell's message does.
class MessageDialog : public arcade::Arcade_MessageDialog {
 public:
  static constexpr std::string_view kClassName = "MessageDialog";
};

}  // namespace suite
