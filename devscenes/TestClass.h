#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace sv {
class GameObject;
}

namespace devscenes {

// Something that can move an object or a named thing.
class iClass {
 public:
  virtual ~iClass() = default;
  virtual void Move(sv::GameObject& object) = 0;
  virtual void Move(const std::string& name) = 0;
};

class aClass : public iClass {
 public:
  void Move(sv::GameObject& object) override;
  void Move(const std::string& name) override;
};

class bClass : public iClass {
 public:
  void Move(sv::GameObject& object) override;
  void Move(const std::string& name) override;
};

// Hands its own object to whichever iClass it is given (set it before the scene starts).
class TestClass : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TestClass";
  std::shared_ptr<iClass> IC;
  void Start() override;
};

}  // namespace devscenes
