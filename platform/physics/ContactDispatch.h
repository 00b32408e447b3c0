#pragma once
#include <vector>

#include "platform/physics/ContactTracker.h"

namespace sv {

// Raises each event on the components of both sides: on the collider's own object and, for a
// collider on a child of a body, on the body's object too. An event not yet begun is dropped
// when either collider left the world since the step (disabling ends a contact silently); none
// reaches a destroyed component or one whose object went inactive meanwhile.
void RaiseContactEvents(const std::vector<ContactEvent>& events);

}  // namespace sv
