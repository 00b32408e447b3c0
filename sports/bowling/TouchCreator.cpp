/*
 * Builds a touch field by field from names and loosely typed values. Set searches kFields for the
 * name and calls that row's writer, which checks the type before storing, so a refused value
 * leaves the touch as it was.
 */
#include "sports/bowling/TouchCreator.h"

#include <array>
#include <string>

#include "platform/log/Debug.h"

namespace bowling {
namespace {

// Writes one field of the touch when the value holds the field's type.
template <class T, T sv::Touch::*member>
bool Write(sv::Touch& touch, const TouchCreator::Value& value) {
  // The type must match exactly, with no conversion: an int 1 for "m_TimeDelta" is refused, while
  // 1.0f is accepted.
  const T* held = std::get_if<T>(&value);
  if (held) touch.*member = *held;
  return held != nullptr;
}

struct Field {
  std::string_view name;
  bool (*write)(sv::Touch&, const TouchCreator::Value&);
};

// Each row's writer has its member built in as a template argument, so all share one signature and
// a new field needs just one more row.
constexpr std::array<Field, 6> kFields{{
    {"m_TimeDelta", &Write<float, &sv::Touch::deltaTime>},
    {"m_TapCount", &Write<int, &sv::Touch::tapCount>},
    {"m_Phase", &Write<sv::TouchPhase, &sv::Touch::phase>},
    {"m_PositionDelta", &Write<sv::Vector2, &sv::Touch::deltaPosition>},
    {"m_FingerId", &Write<int, &sv::Touch::fingerId>},
    {"m_Position", &Write<sv::Vector2, &sv::Touch::position>},
}};

}  // namespace

TouchCreator::TouchCreator() {
  // A static local is initialised once, so later creators skip the logging.
  static const bool listed = [] {
    for (const Field& field : kFields) sv::Debug::Log("name: " + std::string(field.name));
    return true;
  }();
  (void)listed;
}

bool TouchCreator::Set(std::string_view field, const Value& value) {
  for (const Field& known : kFields) {
    if (known.name != field) continue;
    if (known.write(touch_, value)) return true;
    sv::Debug::LogWarning("TouchCreator: wrong type of value for " + std::string(field));
    return false;
  }
  sv::Debug::LogWarning("TouchCreator: no touch field " + std::string(field));
  return false;
}

}  // namespace bowling
