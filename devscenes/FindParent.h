#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace devscenes {

// Logs the path of its object from below the root, "/name" a level; the root itself is left
// out, so on a root object the path is empty.
class FindParent : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "FindParent";
  std::string str;
  void Start() override;
};

}  // namespace devscenes
