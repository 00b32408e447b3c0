#pragma once
#include "kits/helpers/Serializable.h"

namespace kits {

// A small record of the XML base: a two-part key and a value.
class Test : public Serializable<Test> {
 public:
  static constexpr const char* kXmlName = "Test";

  struct Id {
    int a = 0;
    int b = 0;
    template <typename Self, typename Visit>
    static void Describe(Self& self, const Visit& visit) {
      visit("a", self.a);
      visit("b", self.b);
    }
  };

  Id id;
  int data = 0;

  template <typename Self, typename Visit>
  static void Describe(Self& self, const Visit& visit) {
    visit("id", self.id);
    visit("data", self.data);
  }
};

}  // namespace kits
