#pragma once
#include "platform/core/Component.h"

namespace hub {

// Marks the object of a loading screen; it has no behaviour of its own.
class ScriptForLoadingScene : public sv::Component {};

}  // namespace hub
