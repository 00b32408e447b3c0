/*
 * Gives lifecycle tests one ordered trace: each override hands its own name to Note, which puts
 * the object's name in front, so recorders given the same vector interleave in call order.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace sv::test {

// Writes every lifecycle call into a shared journal as "<object>.<Call>".
class Recorder : public Component {
 public:
  static constexpr std::string_view kClassName = "Recorder";
  explicit Recorder(std::vector<std::string>* journal) : journal_(journal) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* call) { journal_->push_back(gameObject()->name() + "." + call); }
  // Borrowed, not owned: the vector must outlive the component, because OnDestroy still appends to
  // it.
  std::vector<std::string>* journal_;
};

}  // namespace sv::test
