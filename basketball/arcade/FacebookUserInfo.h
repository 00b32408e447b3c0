#pragma once
#include <string>

namespace arcade {

// A friend on the host's social network as the host reports it: who, their best score and the
// address of their picture.
struct FacebookUserInfo {
  std::string id;
  std::string name;
  int score = 0;
  std::string imageSource;
};

}  // namespace arcade
